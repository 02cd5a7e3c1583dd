#include "files/SvgNumbers.h"

#include <QStringList>

#include <cmath>

namespace {

bool isSpace(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

/// Reads numbers and the separators between them, as the grammar of path data and point lists has them.
class NumberCursor {
public:
    explicit NumberCursor(QStringView text) : m_text(text) {}

    qsizetype position() const { return m_at; }
    bool atEnd() const { return m_at >= m_text.size(); }
    QChar current() const { return atEnd() ? QChar() : m_text[m_at]; }

    void skipSpaces()
    {
        while (!atEnd() && isSpace(current()))
            ++m_at;
    }

    /// Spaces with at most one comma among them.
    void skipSeparator()
    {
        skipSpaces();
        if (current() == ',') {
            ++m_at;
            skipSpaces();
        }
    }

    void skipOne() { ++m_at; }

    /// Whether a number starts here.
    bool atNumber() const
    {
        const QChar c = current();
        if (isDigit(c) || c == '.')
            return true;
        return (c == '+' || c == '-') && m_at + 1 < m_text.size() &&
               (isDigit(m_text[m_at + 1]) || m_text[m_at + 1] == '.');
    }

    /// A finite number; null, and the cursor anywhere, when what stands here is none.
    std::optional<double> number()
    {
        const qsizetype start = m_at;
        if (current() == '+' || current() == '-')
            ++m_at;
        const qsizetype whole = skipDigits();
        qsizetype fraction = 0;
        if (current() == '.') {
            ++m_at;
            fraction = skipDigits();
        }
        if (whole == 0 && fraction == 0)
            return std::nullopt;
        if (current() == 'e' || current() == 'E') {
            ++m_at;
            if (current() == '+' || current() == '-')
                ++m_at;
            if (skipDigits() == 0)
                return std::nullopt;
        }
        bool isNumber = false;
        const double value = m_text.sliced(start, m_at - start).toDouble(&isNumber);
        if (!isNumber || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    /// An arc's flag: one digit, 0 or 1, which needs no separator after it.
    bool flag()
    {
        if (current() != '0' && current() != '1')
            return false;
        ++m_at;
        return true;
    }

private:
    qsizetype skipDigits()
    {
        const qsizetype start = m_at;
        while (!atEnd() && isDigit(current()))
            ++m_at;
        return m_at - start;
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

/// How many numbers a command takes at a time; -1 when the letter is no command.
int argumentCount(QChar command)
{
    switch (command.toLower().unicode()) {
    case 'z':
        return 0;
    case 'h':
    case 'v':
        return 1;
    case 'm':
    case 'l':
    case 't':
        return 2;
    case 's':
    case 'q':
        return 4;
    case 'c':
        return 6;
    case 'a':
        return 7;
    default:
        return -1;
    }
}

/// One set of a command's numbers; an arc's fourth and fifth are flags.
bool readArguments(NumberCursor& cursor, QChar command, int count)
{
    const bool isArc = command.toLower() == 'a';
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            cursor.skipSeparator();
        if (isArc && (i == 3 || i == 4) ? !cursor.flag() : !cursor.number())
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> drawnPathData(QStringView data)
{
    NumberCursor cursor(data);
    // Where the last whole segment ends.
    qsizetype drawn = 0;
    const auto inError = [&] { return std::optional<QString>(data.first(drawn).toString()); };
    cursor.skipSpaces();
    bool first = true;
    while (!cursor.atEnd()) {
        const QChar command = cursor.current();
        const int count = argumentCount(command);
        if (count < 0 || (first && command.toLower() != 'm'))
            return inError();
        first = false;
        cursor.skipOne();
        cursor.skipSpaces();
        if (count == 0) {
            drawn = cursor.position();
            continue;
        }
        // The command repeats for as many sets of numbers as follow it, one at least.
        do {
            if (!readArguments(cursor, command, count))
                return inError();
            drawn = cursor.position();
            cursor.skipSpaces();
            if (cursor.current() == ',') {
                cursor.skipSeparator();
                if (!cursor.atNumber())
                    return inError();
            }
        } while (cursor.atNumber());
    }
    return std::nullopt;
}

bool hasUnreadablePoint(QStringView points)
{
    NumberCursor cursor(points);
    cursor.skipSpaces();
    while (!cursor.atEnd()) {
        if (!cursor.number())
            return true;
        cursor.skipSeparator();
    }
    return false;
}

bool isReadableLength(QStringView length)
{
    NumberCursor cursor(length);
    cursor.skipSpaces();
    if (!cursor.number())
        return false;
    const qsizetype unitAt = cursor.position();
    while (!cursor.atEnd() && (cursor.current().isLetter() || cursor.current() == '%'))
        cursor.skipOne();
    const QStringView unit = length.sliced(unitAt, cursor.position() - unitAt);
    cursor.skipSpaces();
    static const QStringList units = {"", "px", "pt", "pc", "mm", "cm", "in", "em", "ex", "%"};
    return cursor.atEnd() && units.contains(unit, Qt::CaseInsensitive);
}
