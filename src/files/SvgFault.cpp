/*
 * Finds the first fault in an SVG text by running Qt's XML reader over it until it ends or fails,
 * and words that fault for the user.
 */
#include "files/SvgFault.h"

#include <QXmlStreamReader>

QString SvgFault::message() const
{
    if (breaksOff)
        return SvgBreaksOff;
    QString said = reason;
    if (said.endsWith('.'))
        said.chop(1);
    // The reason goes in last, so that a percent sign with a digit in it is not taken for a
    // placeholder.
    return QStringLiteral("Invalid XML on line %1, column %2 (%3); part of the drawing may be missing")
        .arg(line)
        .arg(column)
        .arg(said);
}

std::optional<SvgFault> svgFaultOf(const QByteArray& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    // Decoded as the rewriting of the drawing decodes it, so that both stop at the same place.
    QXmlStreamReader reader(QString::fromUtf8(text));
    // A prefix that is used but never declared, such as xlink, is then no fault.
    reader.setNamespaceProcessing(false);
    bool elementSeen = false;
    while (!reader.atEnd())
        elementSeen |= reader.readNext() == QXmlStreamReader::StartElement;
    if (!reader.hasError())
        return std::nullopt;
    return SvgFault{.breaksOff = reader.error() == QXmlStreamReader::PrematureEndOfDocumentError,
                    .beforeAnyElement = !elementSeen,
                    .reason = reader.errorString(),
                    .line = reader.lineNumber(),
                    .column = reader.columnNumber()};
}
