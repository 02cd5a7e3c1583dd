#pragma once

// The one door to NanoSVG's parser.

#include <QByteArray>

#include <nanosvg.h>

#include <memory>

using ParsedSvg = std::unique_ptr<NSVGimage, decltype(&nsvgDelete)>;

/// Parses UTF-8 text at 96 dots to the inch, into `units` such as "mm" or "px". Null on failure.
ParsedSvg parseSvg(QByteArray text, const char* units);

/// Says on the standard output that a drawing could not be read.
void reportUnreadableSvg();

/// Calls `visit` with every path of every shape.
template <typename Visit>
void forEachSvgPath(const NSVGimage& image, Visit visit)
{
    for (const NSVGshape* shape = image.shapes; shape; shape = shape->next) {
        for (const NSVGpath* each = shape->paths; each; each = each->next)
            visit(*each);
    }
}
