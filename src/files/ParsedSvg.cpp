// NanoSVG comes as headers; its parser and its rasteriser are compiled here.
#define NANOSVG_IMPLEMENTATION
#define NANOSVGRAST_IMPLEMENTATION

#include "files/ParsedSvg.h"

#include <nanosvgrast.h>

#include <cstdio>

namespace {

constexpr float kDotsPerInch = 96.0f;

} // namespace

ParsedSvg parseSvg(QByteArray text, const char* units)
{
    // The parser writes into its input.
    ParsedSvg image(nsvgParse(text.data(), units, kDotsPerInch), nsvgDelete);
    if (!image)
        reportUnreadableSvg();
    return image;
}

void reportUnreadableSvg()
{
    std::puts("Could not open SVG image.");
}
