#pragma once

// The one door to NanoSVG's parser.

#include <QByteArray>

#include <nanosvg.h>

#include <memory>

using ParsedSvg = std::unique_ptr<NSVGimage, decltype(&nsvgDelete)>;

/// Parses UTF-8 text at 96 dots to the inch, into `units` such as "mm" or "px". Null on failure, and `refusal` then
/// says why, when the drawing says so and `refusal` is given. Of text that is no well-formed XML, what stands before
/// the fault; `warning` then says so, when given.
ParsedSvg parseSvg(const QByteArray& text, const char* units, QString* refusal = nullptr, QString* warning = nullptr);

/// Says on the standard output that a drawing could not be read.
void reportUnreadableSvg();

/// Whether a viewer draws the shape: display:none keeps it in the drawing, only marked.
inline bool isVisible(const NSVGshape& shape)
{
    return (shape.flags & NSVG_FLAGS_VISIBLE) != 0;
}

/// Calls `visit` with every path of every shape that a viewer draws.
template <typename Visit>
void forEachSvgPath(const NSVGimage& image, Visit visit)
{
    for (const NSVGshape* shape = image.shapes; shape; shape = shape->next) {
        if (!isVisible(*shape))
            continue;
        for (const NSVGpath* each = shape->paths; each; each = each->next)
            visit(*each);
    }
}
