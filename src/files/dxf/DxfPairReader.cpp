/*
 * Splits DXF text into pairs of a group code line and a value line, without copying: values are
 * views into the content, which must outlive the reader and its pairs. takeLine() shortens the
 * remaining text, parsePair() joins two lines, and one held-back pair lets peekPair() look ahead
 * of readPair().
 */
#include "files/dxf/DxfPairReader.h"

#include "foundation/Str.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutTrailingSpace(std::string_view text)
{
    while (!text.empty() && kr::IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// std::from_chars takes neither leading white space nor a plus sign, so both are removed first.
// What follows the number is ignored: " +12abc" gives 12.
template <typename Number>
std::optional<Number> parsePrefix(std::string_view text)
{
    while (!text.empty() && kr::IsSpace(text.front()))
        text.remove_prefix(1);
    // "+-5" keeps its plus and so fails, instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

} // namespace

std::optional<double> parseDxfNumber(std::string_view text)
{
    const std::optional<double> number = parsePrefix<double>(text);
    // std::from_chars also reads "inf" and "nan". Both fail this comparison, as does 1e39.
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? number : std::nullopt;
}

std::optional<int> parseDxfInteger(std::string_view text)
{
    return parsePrefix<int>(text);
}

QString decodeDxfText(std::string_view text)
{
    const QString decoded = QString::fromUtf8(text.data(), std::ssize(text));
    return decoded.contains(QChar::ReplacementCharacter) ? QString::fromLatin1(text.data(), std::ssize(text)) : decoded;
}

DxfPairReader::DxfPairReader(std::string_view content) : m_rest(content)
{
    if (m_rest.starts_with(ByteOrderMark))
        m_rest.remove_prefix(ByteOrderMark.size());
}

std::optional<DxfPair> DxfPairReader::readPair()
{
    return m_heldBack ? std::exchange(m_heldBack, std::nullopt) : parsePair();
}

std::optional<DxfPair> DxfPairReader::peekPair()
{
    if (!m_heldBack)
        m_heldBack = parsePair();
    return m_heldBack;
}

std::optional<DxfPair> DxfPairReader::parsePair()
{
    if (m_malformedLine || std::ranges::all_of(m_rest, kr::IsSpace))
        return std::nullopt;

    const std::optional<int> code = parseDxfInteger(takeLine());
    // Noted before the value's line is taken, so that the count is that of the code's own line,
    // starting from 1.
    if (!code)
        m_malformedLine = m_linesTaken;
    // Taken even after a malformed code, so that reading resumes at the next pair and not at this
    // value.
    const std::string_view value = withoutTrailingSpace(takeLine());
    if (!code)
        return std::nullopt;
    return DxfPair{*code, value};
}

std::string_view DxfPairReader::takeLine()
{
    const std::string_view line(m_rest.begin(),
                                std::ranges::find_if(m_rest, [](char c) { return c == '\n' || c == '\r'; }));
    m_rest.remove_prefix(line.size());
    // In this order "\r\n" is one line end, and a lone "\r" or "\n" is one as well.
    for (const char lineEnd : {'\r', '\n'}) {
        if (m_rest.starts_with(lineEnd))
            m_rest.remove_prefix(1);
    }
    ++m_linesTaken;
    return line;
}
