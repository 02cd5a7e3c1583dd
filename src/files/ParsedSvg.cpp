// NanoSVG comes as headers; its parser and its rasteriser are compiled here.
#define NANOSVG_IMPLEMENTATION
#define NANOSVGRAST_IMPLEMENTATION

#include "files/ParsedSvg.h"

#include "files/SvgFault.h"
#include "files/VisibleSvg.h"

#include <QRegularExpression>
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

} // namespace

ParsedSvg parseSvg(const QByteArray& text, const char* units, QString* refusal, QString* warning)
{
    const std::optional<SvgFault> fault = svgFaultOf(text);
    if (fault && fault->beforeAnyElement) {
        if (refusal)
            *refusal = fault->message();
        reportUnreadableSvg();
        return {nullptr, nsvgDelete};
    }
    if (fault && warning)
        *warning = fault->message();

    std::optional<QByteArray> visible = visibleSvg(text, fault ? XmlForm::Broken : XmlForm::WellFormed, refusal);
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
