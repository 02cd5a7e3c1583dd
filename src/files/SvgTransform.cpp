#include "files/SvgTransform.h"

#include <QStringView>
#include <QTransform>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

enum class Reading { Whole, Unclosed, Unreadable };

/// A place in a text that readers move from front to back.
class Cursor {
protected:
    explicit Cursor(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }

    qsizetype skipDigits()
    {
        const qsizetype start = m_at;
        while (!atEnd() && m_text[m_at] >= u'0' && m_text[m_at] <= u'9')
            ++m_at;
        return m_at - start;
    }

    QStringView m_text;
    qsizetype m_at = 0;
};

/// Reads a transform list from front to back, as the SVG grammar has it.
class TransformReader : Cursor {
public:
    explicit TransformReader(QStringView text) : Cursor(text) {}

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

    /// What the list read so far does to a point.
    const QTransform& matrix() const { return m_matrix; }

private:
    /// The operation, then its numbers in brackets. Unclosed only when the text ends after whole numbers.
    std::optional<Reading> readItem()
    {
        const qsizetype start = m_at;
        while (!atEnd() && m_text[m_at].isLetter())
            ++m_at;
        const QStringView name = m_text.sliced(start, m_at - start);
        const std::optional<std::pair<int, int>> counts = argumentCounts(name);
        skipSpace();
        if (!counts || atEnd() || m_text[m_at] != u'(')
            return std::nullopt;
        ++m_at;
        skipSpace();
        std::vector<double> values;
        while (!atEnd() && m_text[m_at] != u')') {
            if (!values.empty())
                skipSeparator();
            const qsizetype number = m_at;
            if (!readNumber())
                return std::nullopt;
            values.push_back(m_text.sliced(number, m_at - number).toDouble());
            skipSpace();
        }
        const auto count = static_cast<int>(values.size());
        const bool countFits = count == counts->first || count == counts->second;
        if (!countFits)
            return std::nullopt;
        // The later operation acts first.
        m_matrix = operation(name, values) * m_matrix;
        if (atEnd())
            return Reading::Unclosed;
        ++m_at;
        return Reading::Whole;
    }

    /// One operation, with as many numbers as it takes.
    static QTransform operation(QStringView name, const std::vector<double>& v)
    {
        const auto tangent = [](double degrees) { return std::tan(degrees * std::numbers::pi / 180.0); };
        if (name == u"matrix")
            return QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        if (name == u"translate")
            return QTransform::fromTranslate(v[0], v.size() == 2 ? v[1] : 0.0);
        if (name == u"scale")
            return QTransform::fromScale(v[0], v.size() == 2 ? v[1] : v[0]);
        if (name == u"rotate" && v.size() == 3)
            return QTransform::fromTranslate(-v[1], -v[2]) * QTransform().rotate(v[0]) *
                   QTransform::fromTranslate(v[1], v[2]);
        if (name == u"rotate")
            return QTransform().rotate(v[0]);
        if (name == u"skewX")
            return QTransform(1.0, 0.0, tangent(v[0]), 1.0, 0.0, 0.0);
        return QTransform(1.0, tangent(v[0]), 0.0, 1.0, 0.0, 0.0);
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

    QTransform m_matrix;
};

/// Reads the value of a transform declaration as a viewer reads CSS: each function's name runs into its bracket,
/// commas part its numbers, and nothing but space parts two functions. A bracket that the text ends before closes.
class StyleTransformReader : Cursor {
public:
    explicit StyleTransformReader(QStringView text) : Cursor(text.trimmed()) {}

    std::optional<QTransform> read()
    {
        if (m_text == u"none")
            return QTransform();
        if (m_text.isEmpty())
            return std::nullopt;
        QTransform whole;
        while (!atEnd()) {
            const std::optional<QTransform> step = readFunction();
            if (!step)
                return std::nullopt;
            // The later function acts first, as in an SVG list.
            whole = *step * whole;
            skipSpace();
        }
        return whole;
    }

private:
    enum class Kind { Number, Length, Angle };

    std::optional<QTransform> readFunction()
    {
        const qsizetype start = m_at;
        while (!atEnd() && m_text[m_at].isLetter())
            ++m_at;
        const QStringView name = m_text.sliced(start, m_at - start);
        if (atEnd() || m_text[m_at] != u'(')
            return std::nullopt;
        ++m_at;
        const Kind kind = name.startsWith(u"translate")                            ? Kind::Length
                          : name.startsWith(u"rotate") || name.startsWith(u"skew") ? Kind::Angle
                                                                                   : Kind::Number;
        std::vector<double> values;
        skipSpace();
        while (!atEnd() && m_text[m_at] != u')') {
            if (!values.empty()) {
                if (m_text[m_at] != u',')
                    return std::nullopt;
                ++m_at;
                skipSpace();
            }
            const std::optional<double> value = readValue(kind);
            if (!value)
                return std::nullopt;
            values.push_back(*value);
            skipSpace();
        }
        if (!atEnd())
            ++m_at;
        return transformOf(name, values);
    }

    static std::optional<QTransform> transformOf(QStringView name, const std::vector<double>& v)
    {
        const auto count = v.size();
        const auto tangent = [](double degrees) { return std::tan(degrees * std::numbers::pi / 180.0); };
        std::optional<QTransform> result;
        if (name == u"matrix" && count == 6)
            result = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        else if (name == u"translate" && (count == 1 || count == 2))
            result = QTransform::fromTranslate(v[0], count == 2 ? v[1] : 0.0);
        else if (name == u"translateX" && count == 1)
            result = QTransform::fromTranslate(v[0], 0.0);
        else if (name == u"translateY" && count == 1)
            result = QTransform::fromTranslate(0.0, v[0]);
        else if (name == u"scale" && (count == 1 || count == 2))
            result = QTransform::fromScale(v[0], count == 2 ? v[1] : v[0]);
        else if (name == u"scaleX" && count == 1)
            result = QTransform::fromScale(v[0], 1.0);
        else if (name == u"scaleY" && count == 1)
            result = QTransform::fromScale(1.0, v[0]);
        else if (name == u"rotate" && count == 1)
            result = QTransform().rotate(v[0]);
        else if (name == u"skew" && (count == 1 || count == 2))
            result = QTransform(1.0, count == 2 ? tangent(v[1]) : 0.0, tangent(v[0]), 1.0, 0.0, 0.0);
        else if (name == u"skewX" && count == 1)
            result = QTransform(1.0, 0.0, tangent(v[0]), 1.0, 0.0, 0.0);
        else if (name == u"skewY" && count == 1)
            result = QTransform(1.0, tangent(v[0]), 0.0, 1.0, 0.0, 0.0);
        return result;
    }

    /// A number and the unit that its kind allows: lengths in pixels, angles in degrees, radians or grads, and
    /// each without one.
    std::optional<double> readValue(Kind kind)
    {
        const qsizetype start = m_at;
        if (!atEnd() && (m_text[m_at] == u'+' || m_text[m_at] == u'-'))
            ++m_at;
        const qsizetype integral = skipDigits();
        if (!atEnd() && m_text[m_at] == u'.') {
            ++m_at;
            if (skipDigits() == 0)
                return std::nullopt;
        } else if (integral == 0) {
            return std::nullopt;
        }
        if (m_at + 1 < m_text.size() && (m_text[m_at] == u'e' || m_text[m_at] == u'E')) {
            const qsizetype mark = m_at++;
            if (m_text[m_at] == u'+' || m_text[m_at] == u'-')
                ++m_at;
            if (skipDigits() == 0)
                m_at = mark;
        }
        bool isNumber = false;
        double value = m_text.sliced(start, m_at - start).toDouble(&isNumber);
        const qsizetype unitStart = m_at;
        while (!atEnd() && m_text[m_at].isLetter())
            ++m_at;
        const QStringView unit = m_text.sliced(unitStart, m_at - unitStart);
        const bool asRead = unit.isEmpty() || (kind == Kind::Length && unit.compare(u"px", Qt::CaseInsensitive) == 0) ||
                            (kind == Kind::Angle && unit == u"deg");
        if (kind == Kind::Angle && unit == u"rad")
            value *= 180.0 / std::numbers::pi;
        else if (kind == Kind::Angle && unit == u"grad")
            value *= 0.9;
        else if (!asRead)
            return std::nullopt;
        if (!isNumber || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    void skipSpace()
    {
        while (!atEnd() && m_text[m_at].isSpace())
            ++m_at;
    }
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Whether the text at `at` names a transform declaration in a style: after the start of the attribute's value, a
/// semicolon or space, and before a colon.
qsizetype styleTransformValueAt(const QByteArray& text, qsizetype at)
{
    constexpr QByteArrayView name("transform");
    if (at == 0 || (!QByteArrayView("\"';").contains(text[at - 1]) && !isSpace(text[at - 1])))
        return -1;
    qsizetype next = at + name.size();
    while (next < text.size() && isSpace(text[next]))
        ++next;
    return next < text.size() && text[next] == ':' ? next + 1 : -1;
}

/// The parser reads a transform declaration in a style as it reads the attribute, in SVG's syntax rather than in
/// the CSS one that a viewer reads there, and from memory it never set where the list is cut short. Each becomes
/// the list that a viewer reads, or none.
QByteArray withReadableStyleTransforms(QByteArray text)
{
    constexpr QByteArrayView name("transform");
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const qsizetype start = styleTransformValueAt(text, at);
        if (start < 0)
            continue;
        qsizetype end = start;
        while (end < text.size() && !QByteArrayView(";\"'<>").contains(text[end]))
            ++end;
        const QByteArray readable =
            transformFromStyle(QString::fromUtf8(text.sliced(start, end - start))).value_or(QString()).toUtf8();
        text.replace(start, end - start, readable);
    }
    return text;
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

QTransform transformOf(const QString& list)
{
    TransformReader reader(list);
    return reader.read() == Reading::Unreadable ? QTransform() : reader.matrix();
}

bool declaresStyleTransform(const QByteArray& text)
{
    for (qsizetype at = text.indexOf("transform"); at >= 0; at = text.indexOf("transform", at + 1)) {
        if (styleTransformValueAt(text, at) >= 0)
            return true;
    }
    return false;
}

std::optional<QString> transformFromStyle(QStringView value)
{
    const std::optional<QTransform> matrix = StyleTransformReader(value).read();
    if (!matrix)
        return std::nullopt;
    const double numbers[] = {matrix->m11(), matrix->m12(), matrix->m21(), matrix->m22(), matrix->dx(), matrix->dy()};
    QStringList written;
    for (const double number : numbers) {
        if (!std::isfinite(number))
            return std::nullopt;
        written.append(QString::number(number, 'g', 17));
    }
    return "matrix(" + written.join(' ') + ')';
}

QByteArray withReadableTransforms(QByteArray text)
{
    text = withReadableStyleTransforms(std::move(text));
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
