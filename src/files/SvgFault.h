#pragma once

// Where the text of an SVG drawing stops being well-formed XML. A viewer draws nothing of such a drawing; we bring in
// what stands before the fault, and say that part of it may be missing.

#include <QString>

#include <optional>

/// Whether a drawing's text is well-formed XML.
enum class XmlForm { WellFormed, Broken };

inline constexpr char SvgBreaksOff[] = "The file breaks off before its end; part of the drawing may be missing";

struct SvgFault {
    /// What the warning, or the refusal when nothing can be read, says.
    QString message() const;

    /// The text ends while elements are still open, or before the first.
    bool breaksOff = false;
    /// No element is complete before the fault, so nothing can be read.
    bool beforeAnyElement = false;
    /// In the words of the reader of XML.
    QString reason;
    qint64 line = 0;
    qint64 column = 0;
};

/// The first fault of UTF-8 text, found in one pass of Qt's reader of XML; none when the text is well-formed XML or
/// holds nothing but white space, which is no drawing rather than a broken one.
std::optional<SvgFault> svgFaultOf(const QByteArray& text);
