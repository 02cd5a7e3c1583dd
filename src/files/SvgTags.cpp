#include "files/SvgTags.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

/// What NanoSVG reads of the state that groups hand down, and of their placement.
const QSet<QByteArrayView> ParsedStyle = {"display",
                                          "fill",
                                          "fill-opacity",
                                          "fill-rule",
                                          "font-size",
                                          "id",
                                          "offset",
                                          "opacity",
                                          "stop-color",
                                          "stop-opacity",
                                          "stroke",
                                          "stroke-dasharray",
                                          "stroke-dashoffset",
                                          "stroke-linecap",
                                          "stroke-linejoin",
                                          "stroke-miterlimit",
                                          "stroke-opacity",
                                          "stroke-width",
                                          "style",
                                          "transform"};
/// What NanoSVG reads of shapes, gradients and the drawing's view.
const QSet<QByteArrayView> ParsedGeometry = {"cx",
                                             "cy",
                                             "d",
                                             "fx",
                                             "fy",
                                             "gradientTransform",
                                             "gradientUnits",
                                             "height",
                                             "points",
                                             "preserveAspectRatio",
                                             "r",
                                             "rx",
                                             "ry",
                                             "spreadMethod",
                                             "viewBox",
                                             "width",
                                             "x",
                                             "x1",
                                             "x2",
                                             "xlink:href",
                                             "y",
                                             "y1",
                                             "y2"};
/// What the rewriting reads besides: uses, style sheets and the visibility.
const QSet<QByteArrayView> RewritingReads = {"class", "href", "type", "visibility"};

/// The references to characters that XML knows without a declaration of its own.
const QSet<QByteArrayView> PredefinedEntities = {"amp", "lt", "gt", "quot", "apos"};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// U+FFFE and U+FFFF in UTF-8: no character of XML, in a name or anywhere else.
bool holdsNonCharacter(QByteArrayView text)
{
    return text.contains("\xEF\xBF\xBE") || text.contains("\xEF\xBF\xBF");
}

/// A name that a reader of XML takes without a doubt: letters, digits, points, hyphens and underscores, not starting
/// with a digit, a point or a hyphen, with at most one colon inside. Characters beyond ASCII count as letters, as the
/// reader counts them.
bool isPlainName(QByteArrayView name)
{
    const auto starts = [](char c) { return isAsciiLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80; };
    const auto continues = [&](char c) { return starts(c) || isDigit(c) || c == '.' || c == '-'; };
    const auto isPlainPart = [&](QByteArrayView part) {
        return !part.isEmpty() && starts(part.front()) && std::all_of(part.begin() + 1, part.end(), continues);
    };
    const qsizetype colon = name.indexOf(':');
    const bool parts =
        colon < 0 ? isPlainPart(name) : isPlainPart(name.first(colon)) && isPlainPart(name.sliced(colon + 1));
    return parts && !holdsNonCharacter(name);
}

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

/// Whether the reference between an ampersand and its semicolon stands for a character without a declaration.
bool isPlainReference(QByteArrayView reference)
{
    if (PredefinedEntities.contains(reference))
        return true;
    if (!reference.startsWith('#') || reference.size() < 2 || reference.size() > 9)
        return false;
    const bool hex = reference[1] == 'x';
    const QByteArrayView digits = reference.sliced(hex ? 2 : 1);
    bool isNumber = false;
    const qulonglong code = digits.toULongLong(&isNumber, hex ? 16 : 10);
    const bool onlyDigits = std::all_of(digits.begin(), digits.end(), [&](char c) {
        return isDigit(c) || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    });
    return isNumber && onlyDigits && isXmlCharacter(static_cast<char32_t>(code));
}

/// A value that a reader of XML takes without a doubt: no markup, no control character, and references only to
/// characters.
bool isPlainValue(QByteArrayView value)
{
    for (qsizetype at = 0; at < value.size(); ++at) {
        const char c = value[at];
        if (c == '<' || (static_cast<unsigned char>(c) < 0x20 && !isSpace(c)))
            return false;
        if (c == '&') {
            const qsizetype end = value.indexOf(';', at);
            if (end < 0 || !isPlainReference(value.sliced(at + 1, end - at - 1)))
                return false;
            at = end;
        }
    }
    return !holdsNonCharacter(value);
}

/// Follows the markup from front to back. Within a tag it reads only what tells where the tag ends and which
/// attributes it holds; judging the rest is the XML reader's work.
class TagScanner {
public:
    explicit TagScanner(const QByteArray& text) : m_text(text) {}

    SvgTags scan()
    {
        // Where the markup cannot be followed, the rest is left as it is.
        for (qsizetype at = m_text.indexOf('<'); at >= 0; at = m_text.indexOf('<', at)) {
            at = pastMarkup(at);
            if (at < 0)
                break;
        }
        SvgTags tags;
        if (m_blanking) {
            m_blanked += QByteArrayView(m_text).sliced(m_copied);
            tags.text = std::move(m_blanked);
        } else {
            tags.text = m_text;
        }
        tags.deepestNesting = m_deepest;
        tags.mostAttributes = m_mostAttributes;
        return tags;
    }

private:
    struct Attribute {
        /// Where the space before it begins.
        qsizetype start;
        QByteArrayView name;
        /// Past its closing quote.
        qsizetype end;
        bool plain;
    };

    /// Past the markup that starts at `at`; -1 where it does not end.
    qsizetype pastMarkup(qsizetype at)
    {
        const QByteArrayView rest = QByteArrayView(m_text).sliced(at);
        if (rest.startsWith("<!--"))
            return pastNext("-->", at + 4);
        if (rest.startsWith("<![CDATA["))
            return pastNext("]]>", at + 9);
        if (rest.startsWith("<?"))
            return pastNext("?>", at + 2);
        if (rest.startsWith("<!"))
            return pastDeclaration(at + 2);
        if (rest.startsWith("</")) {
            m_depth = std::max(0, m_depth - 1);
            return pastNext(">", at + 2);
        }
        return pastStartTag(at);
    }

    qsizetype pastNext(QByteArrayView end, qsizetype from) const
    {
        const qsizetype found = m_text.indexOf(end, from);
        return found < 0 ? -1 : found + end.size();
    }

    /// A document type, whose declarations within brackets hold tags and quotes of their own.
    qsizetype pastDeclaration(qsizetype at) const
    {
        bool inBrackets = false;
        while (at >= 0 && at < m_text.size()) {
            const char c = m_text[at];
            if (c == '"' || c == '\'')
                at = pastNext(QByteArrayView(&c, 1), at + 1);
            else if (inBrackets && QByteArrayView(m_text).sliced(at).startsWith("<!--"))
                at = pastNext("-->", at + 4);
            else if (c == '>' && !inBrackets)
                return at + 1;
            else {
                inBrackets = c == '[' || (inBrackets && c != ']');
                ++at;
            }
        }
        return -1;
    }

    qsizetype pastStartTag(qsizetype start)
    {
        const qsizetype size = m_text.size();
        qsizetype at = start + 1;
        while (at < size && !isSpace(m_text[at]) && m_text[at] != '/' && m_text[at] != '>')
            ++at;
        if (at == start + 1)
            return -1;
        m_attributes.clear();
        bool spaced = true;
        while (true) {
            const qsizetype space = at;
            while (at < size && isSpace(m_text[at]))
                ++at;
            if (at >= size)
                return -1;
            if (m_text[at] == '>' || m_text[at] == '/') {
                const bool empty = m_text[at] == '/';
                if (empty && (at + 1 >= size || m_text[at + 1] != '>'))
                    return -1;
                if (!empty)
                    m_deepest = std::max(m_deepest, ++m_depth);
                finishTag(space, spaced);
                return at + (empty ? 2 : 1);
            }
            // The reader refuses attributes without space between them, before it compares any.
            spaced = spaced && at > space;
            const std::optional<Attribute> attribute = readAttribute(space, at);
            if (!attribute)
                return -1;
            m_attributes.push_back(*attribute);
            at = attribute->end;
        }
    }

    /// The attribute whose name starts at `at`.
    std::optional<Attribute> readAttribute(qsizetype space, qsizetype at) const
    {
        const qsizetype size = m_text.size();
        const qsizetype nameStart = at;
        while (at < size && !isSpace(m_text[at]) && m_text[at] != '=' && m_text[at] != '/' && m_text[at] != '>')
            ++at;
        const QByteArrayView name = QByteArrayView(m_text).sliced(nameStart, at - nameStart);
        while (at < size && isSpace(m_text[at]))
            ++at;
        if (name.isEmpty() || at >= size || m_text[at] != '=')
            return std::nullopt;
        ++at;
        while (at < size && isSpace(m_text[at]))
            ++at;
        if (at >= size || (m_text[at] != '"' && m_text[at] != '\''))
            return std::nullopt;
        const qsizetype close = m_text.indexOf(m_text[at], at + 1);
        if (close < 0)
            return std::nullopt;
        const QByteArrayView value = QByteArrayView(m_text).sliced(at + 1, close - at - 1);
        return Attribute{space, name, close + 1, isPlainName(name) && isPlainValue(value)};
    }

    /// Blanks out of a crowded tag what nothing reads, keeping names that stand twice for the reader to refuse.
    /// `tail` is where the text after its last attribute begins.
    void finishTag(qsizetype tail, bool spaced)
    {
        const qsizetype count = static_cast<qsizetype>(m_attributes.size());
        if (count <= ParserAttributes || !spaced) {
            m_mostAttributes = std::max(m_mostAttributes, count);
            return;
        }
        QHash<QByteArrayView, int> uses;
        uses.reserve(count);
        for (const Attribute& attribute : m_attributes)
            ++uses[attribute.name];
        if (!m_blanking) {
            m_blanking = true;
            m_blanked.reserve(m_text.size());
        }
        const QByteArrayView text(m_text);
        m_blanked += text.sliced(m_copied, m_attributes.front().start - m_copied);
        qsizetype kept = 0;
        for (const Attribute& attribute : m_attributes) {
            const QByteArrayView whole = text.sliced(attribute.start, attribute.end - attribute.start);
            if (!attribute.plain || uses.value(attribute.name) > 1 || attribute.name.startsWith("xmlns") ||
                isReadSvgAttribute(attribute.name)) {
                m_blanked += whole;
                ++kept;
            } else {
                m_blanked += blank(whole);
            }
        }
        m_copied = tail;
        m_mostAttributes = std::max(m_mostAttributes, kept);
    }

    /// Space as wide as `text`, over as many lines, so that the reader tells the same line and column of what
    /// follows.
    static QByteArray blank(QByteArrayView text)
    {
        QByteArray space;
        qsizetype line = 0;
        for (qsizetype at = 0; at <= text.size(); ++at) {
            if (at < text.size() && text[at] != '\n' && text[at] != '\r')
                continue;
            // The reader counts what UTF-8 decodes to; a piece between two characters of ASCII decodes alone as
            // within the whole.
            space += QByteArray(QString::fromUtf8(text.sliced(line, at - line)).size(), ' ');
            if (at < text.size())
                space += text[at];
            line = at + 1;
        }
        return space;
    }

    const QByteArray& m_text;
    std::vector<Attribute> m_attributes;
    bool m_blanking = false;
    QByteArray m_blanked;
    /// What of the text is in the blanked one already.
    qsizetype m_copied = 0;
    int m_depth = 0;
    int m_deepest = 0;
    qsizetype m_mostAttributes = 0;
};

} // namespace

SvgTags scanSvgTags(const QByteArray& text)
{
    return TagScanner(text).scan();
}

bool isReadSvgAttribute(QByteArrayView name)
{
    return ParsedStyle.contains(name) || ParsedGeometry.contains(name) || RewritingReads.contains(name);
}
