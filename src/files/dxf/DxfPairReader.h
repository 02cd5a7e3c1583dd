#pragma once

#include <QString>

#include <optional>
#include <string_view>

/// A group code and its value, which points into the file's content.
struct DxfPair {
    /// Whether this starts the entity or structure of that name.
    bool starts(std::string_view name) const { return code == 0 && value == name; }

    int code = 0;
    std::string_view value;
};

/// The number with which the text begins, after white space; nothing when there is none, or it is not finite or is
/// beyond the range of a float.
std::optional<double> parseDxfNumber(std::string_view text);
std::optional<int> parseDxfInteger(std::string_view text);
/// As UTF-8 where it is that; older files are in a Windows code page, for which Latin-1 stands in.
QString decodeDxfText(std::string_view text);

/// Splits the content of a DXF file into pairs. A malformed group code ends the pairs until resume() is called.
class DxfPairReader {
public:
    explicit DxfPairReader(std::string_view content);

    std::optional<DxfPair> readPair();
    /// The pair that readPair() gives next.
    std::optional<DxfPair> peekPair();

    /// The number of the line whose malformed group code ended the pairs.
    std::optional<qint64> malformedLine() const { return m_malformedLine; }
    void resume() { m_malformedLine.reset(); }
    /// Whether the text has run out: no pair is left, and none was held up by a malformed group code.
    bool textEnded() { return !peekPair() && !m_malformedLine; }

private:
    std::optional<DxfPair> parsePair();
    std::string_view takeLine();

    std::string_view m_rest;
    qint64 m_linesTaken = 0;
    std::optional<DxfPair> m_heldBack;
    std::optional<qint64> m_malformedLine;
};
