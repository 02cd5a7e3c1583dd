// NanoSVG comes as headers; its parser and its rasteriser are compiled here.
#define NANOSVG_IMPLEMENTATION
#define NANOSVGRAST_IMPLEMENTATION

#include "files/ParsedSvg.h"

#include "files/SvgFault.h"
#include "files/SvgNumbers.h"
#include "files/SvgTags.h"
#include "files/VisibleSvg.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <nanosvgrast.h>

#include <cstdio>

namespace {

constexpr float DotsPerInch = 96.0f;

/// SVG fits a view box into the page without distorting it, unless told otherwise; NanoSVG does so only when told.
/// These are the attributes that tell it, for the given opening tag.
const char* undistortingAttributes(const QString& tag)
{
    const auto has = [&](const QString& name) { return tag.contains(QRegularExpression("\\s" + name + "\\s*=")); };
    if (!has("viewBox") || has("preserveAspectRatio"))
        return "";
    if (has("width") == has("height"))
        return " preserveAspectRatio='xMidYMid meet'";
    // The tag's own size comes later and wins; the other is left so large that it does not limit the scale.
    return " preserveAspectRatio='xMinYMin meet' width='1000000000' height='1000000000'";
}

void keepProportions(QByteArray& text)
{
    constexpr QByteArrayView opening("<svg");
    const qsizetype start = text.indexOf(opening);
    const qsizetype end = start < 0 ? -1 : text.indexOf('>', start);
    if (end >= 0)
        text.insert(start + opening.size(), undistortingAttributes(QString::fromUtf8(text.sliced(start, end - start))));
}

/// A viewer takes a size of the page that is negative or cannot be read for none; the parser would scale the drawing
/// by it. A percentage, of a page that nothing sizes, and zero would keep the parser from fitting the view box into
/// the other side's size, which a viewer does.
bool isUsablePageSize(QStringView size)
{
    if (!isReadableLength(size))
        return false;
    QStringView number = size.trimmed();
    if (number.startsWith('-') || number.endsWith('%'))
        return false;
    while (!number.isEmpty() && number.back().isLetter())
        number.chop(1);
    return number.toDouble() != 0.0;
}

/// `text` without the root's width and height where they are of no use.
QByteArray withUsablePageSize(const QByteArray& text)
{
    const QString decoded = QString::fromUtf8(text);
    QXmlStreamReader reader(decoded);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (!reader.isStartElement() || reader.qualifiedName() != u"svg")
        return text;
    QStringList unusable;
    for (const QXmlStreamAttribute& each : reader.attributes()) {
        if ((each.qualifiedName() == u"width" || each.qualifiedName() == u"height") && !isUsablePageSize(each.value()))
            unusable.append(each.qualifiedName().toString());
    }
    if (unusable.isEmpty())
        return text;

    // The reader stands just past the root's tag, which starts at the last '<' before, for no value may hold one.
    const qsizetype end = reader.characterOffset();
    const qsizetype start = decoded.lastIndexOf('<', end - 1);
    QString tag = decoded.sliced(start, end - start);
    // Attribute by attribute, so that nothing within a quoted value passes for one; from the back, so that the
    // places of those before stay as they are.
    static const QRegularExpression attribute("\\s+([^\\s=]+)\\s*=\\s*(\"[^\"]*\"|'[^']*')");
    QList<std::pair<qsizetype, qsizetype>> removed;
    for (QRegularExpressionMatchIterator each = attribute.globalMatch(tag); each.hasNext();) {
        const QRegularExpressionMatch match = each.next();
        if (unusable.contains(match.captured(1)))
            removed.prepend({match.capturedStart(), match.capturedLength()});
    }
    for (const auto& [at, length] : removed)
        tag.remove(at, length);
    return (decoded.first(start) + tag + decoded.sliced(end)).toUtf8();
}

} // namespace

ParsedSvg parseSvg(const QByteArray& text, const char* units, QString* refusal, QString* warning)
{
    // Before any reader of XML, which would take minutes over an element with very many attributes.
    SvgTags drawing = scanSvgTags(text);
    const std::optional<SvgFault> fault = svgFaultOf(drawing.text);
    if (fault && fault->beforeAnyElement) {
        if (refusal)
            *refusal = fault->message();
        reportUnreadableSvg();
        return {nullptr, nsvgDelete};
    }
    if (fault && warning)
        *warning = fault->message();

    drawing.text = withUsablePageSize(drawing.text);
    std::optional<QByteArray> visible = visibleSvg(drawing, fault ? XmlForm::Broken : XmlForm::WellFormed, refusal);
    if (!visible) {
        reportUnreadableSvg();
        return {nullptr, nsvgDelete};
    }
    keepProportions(*visible);
    // The parser writes into its input.
    ParsedSvg image(nsvgParse(visible->data(), units, DotsPerInch), nsvgDelete);
    if (!image)
        reportUnreadableSvg();
    return image;
}

void reportUnreadableSvg()
{
    std::puts("Could not open SVG image.");
}
