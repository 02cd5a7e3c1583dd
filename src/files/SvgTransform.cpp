#include "files/SvgTransform.h"

#include <QStringView>

#include <array>
#include <optional>
#include <utility>

namespace {

enum class Reading { Whole, Unclosed, Unreadable };

/// Reads a transform list from front to back, as the SVG grammar has it.
class TransformReader {
public:
    explicit TransformReader(QStringView text) : m_text(text) {}

    Reading read()
    {
        skipSpace();
        while (!atEnd()) {
            if (const std::optional<Reading> item = readItem(); item != Reading::Whole)
                return item.value_or(Reading::Unreadable);
            skipSeparator();
        }
        return Reading::Whole;
    }

private:
    /// The operation, then its numbers in brackets. Unclosed only when the text ends after whole numbers.
    std::optional<Reading> readItem()
    {
        const qsizetype start = m_at;
        while (!atEnd() && m_text[m_at].isLetter())
            ++m_at;
        const std::optional<std::pair<int, int>> counts = argumentCounts(m_text.sliced(start, m_at - start));
        skipSpace();
        if (!counts || atEnd() || m_text[m_at] != u'(')
            return std::nullopt;
        ++m_at;
        skipSpace();
        int count = 0;
        while (!atEnd() && m_text[m_at] != u')') {
            if (count > 0)
                skipSeparator();
            if (!readNumber())
                return std::nullopt;
            ++count;
            skipSpace();
        }
        const bool countFits = count == counts->first || count == counts->second;
        if (!countFits)
            return std::nullopt;
        if (atEnd())
            return Reading::Unclosed;
        ++m_at;
        return Reading::Whole;
    }

    /// The numbers that an operation takes: one count or the other.
    static std::optional<std::pair<int, int>> argumentCounts(QStringView name)
    {
        static const std::array<std::pair<QStringView, std::pair<int, int>>, 6> operations = {{
            {u"matrix", {6, 6}},
            {u"translate", {1, 2}},
            {u"scale", {1, 2}},
            {u"rotate", {1, 3}},
            {u"skewX", {1, 1}},
            {u"skewY", {1, 1}},
        }};
        for (const auto& [operation, counts] : operations) {
            if (name == operation)
                return counts;
        }
        return std::nullopt;
    }

    /// A sign, digits with at most one point, and an exponent. A number may follow another without a separator
    /// where its sign or point shows where it starts.
    bool readNumber()
    {
        if (!atEnd() && (m_text[m_at] == u'+' || m_text[m_at] == u'-'))
            ++m_at;
        const qsizetype integral = skipDigits();
        qsizetype fraction = 0;
        if (!atEnd() && m_text[m_at] == u'.') {
            ++m_at;
            fraction = skipDigits();
        }
        if (integral == 0 && fraction == 0)
            return false;
        if (!atEnd() && (m_text[m_at] == u'e' || m_text[m_at] == u'E')) {
            const qsizetype mark = m_at++;
            if (!atEnd() && (m_text[m_at] == u'+' || m_text[m_at] == u'-'))
                ++m_at;
            if (skipDigits() == 0)
                m_at = mark;
        }
        return true;
    }

    qsizetype skipDigits()
    {
        const qsizetype start = m_at;
        while (!atEnd() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9')
            ++m_at;
        return m_at - start;
    }

    /// Space, or at most one comma with space around it, between two numbers or two operations. A comma before a
    /// bracket leaves a number missing.
    void skipSeparator()
    {
        skipSpace();
        if (!atEnd() && m_text[m_at] == u',') {
            ++m_at;
            skipSpace();
        }
    }

    void skipSpace()
    {
        while (!atEnd() &&
               (m_text[m_at] == u' ' || m_text[m_at] == u'\t' || m_text[m_at] == u'\n' || m_text[m_at] == u'\r'))
            ++m_at;
    }

    bool atEnd() const { return m_at >= m_text.size(); }

    QStringView m_text;
    qsizetype m_at = 0;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

QString readableTransform(const QString& list)
{
    switch (TransformReader(list).read()) {
    case Reading::Whole:
        return list;
    case Reading::Unclosed:
        return list + u')';
    case Reading::Unreadable:
        break;
    }
    return {};
}

QByteArray withReadableTransforms(QByteArray text)
{
    static constexpr std::array<QByteArrayView, 2> names = {"transform", "gradientTransform"};
    for (const QByteArrayView name : names) {
        for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
            if (at == 0 || !isSpace(text[at - 1]))
                continue;
            qsizetype next = at + name.size();
            while (next < text.size() && isSpace(text[next]))
                ++next;
            if (next >= text.size() || text[next] != '=')
                continue;
            ++next;
            while (next < text.size() && isSpace(text[next]))
                ++next;
            if (next >= text.size() || (text[next] != '"' && text[next] != '\''))
                continue;
            const qsizetype start = next + 1;
            const qsizetype end = text.indexOf(text[next], start);
            if (end < 0)
                break;
            const QString value = QString::fromUtf8(text.sliced(start, end - start));
            const QString readable = readableTransform(value);
            if (readable != value)
                text.replace(start, end - start, readable.toUtf8());
        }
    }
    return text;
}
