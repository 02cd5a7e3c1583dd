/*
 * Draws an SVG drawing as black outlines without fills, fitted into a square picture. rasterizeSvg
 * parses the text, measures the box of its points and derives the scale from it. Only then can it
 * restyle the shapes, since their line width depends on the scale, and let draw render them. A
 * failure on the way gives a null image.
 */
#include "files/SvgRasterizer.h"

#include "files/ParsedSvg.h"
#include "geometry/Bounds2d.h"

#include <QFile>

#include <fmt/format.h>
#include <nanosvgrast.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr unsigned OpaqueBlack = 0xFF000000;
/// Beyond this, in pixels, the single-precision points of the rasteriser no longer tell whole pixels apart.
constexpr double LargestCoordinate = 1 << 24;

/// The box of all points, control points too, cut to whole pixels. Invalid when a point is out of range.
Bounds2d geometryBox(const NSVGimage& image)
{
    Bounds2d box;
    bool inRange = true;
    forEachSvgPath(image, [&](const NSVGpath& each) {
        for (int i = 0; i < each.npts; ++i) {
            const Point2d point(std::trunc(each.pts[2 * i]), std::trunc(each.pts[2 * i + 1]));
            // A coordinate that is NaN fails these comparisons too, so it counts as out of range.
            inRange = inRange && std::abs(point.x) < LargestCoordinate && std::abs(point.y) < LargestCoordinate;
            box.Include(point);
        }
    });
    return inRange ? box : Bounds2d();
}

void restyleAsOutlines(NSVGimage& image, double strokeWidth)
{
    const auto setPaint = [](NSVGpaint& paint, NSVGpaintType type) {
        // The colour and the gradient pointer share a union in NanoSVG, so the gradient must be
        // freed before the colour overwrites it. The new type keeps the image's own clean-up from
        // freeing it again.
        if (paint.type == NSVG_PAINT_LINEAR_GRADIENT || paint.type == NSVG_PAINT_RADIAL_GRADIENT)
            std::free(paint.gradient);
        paint.type = type;
        paint.color = OpaqueBlack;
    };
    for (NSVGshape* shape = image.shapes; shape; shape = shape->next) {
        // The rasteriser draws hidden shapes as well.
        setPaint(shape->stroke, isVisible(*shape) ? NSVG_PAINT_COLOR : NSVG_PAINT_NONE);
        setPaint(shape->fill, NSVG_PAINT_NONE);
        shape->strokeWidth = static_cast<float>(strokeWidth);
        // Dashes can be so short that drawing them never ends.
        shape->strokeDashCount = 0;
    }
}

QImage draw(NSVGimage& image, int size, const Point2d& offset, double scale)
{
    const std::unique_ptr<NSVGrasterizer, decltype(&nsvgDeleteRasterizer)> rasterizer(nsvgCreateRasterizer(),
                                                                                      nsvgDeleteRasterizer);
    if (!rasterizer)
        return {};
    // Needs no filling, because nsvgRasterize clears the rows before it draws. The format matches
    // the bytes it writes: red first, alpha not multiplied in.
    QImage picture(size, size, QImage::Format_RGBA8888);
    if (picture.isNull()) {
        std::puts("Could not alloc image buffer.");
        return {};
    }

    fmt::print("Rasterizing image {} x {}\n", size, size);
    nsvgRasterize(rasterizer.get(), &image, std::trunc(offset.x), std::trunc(offset.y), scale, picture.bits(), size,
                  size, static_cast<int>(picture.bytesPerLine()));
    return picture.convertToFormat(QImage::Format_ARGB32);
}

QImage rasterizeSvg(const QByteArray& text, int size, double lineWidth, int margin)
{
    const ParsedSvg image = parseSvg(text, "px");
    if (!image)
        return {};

    const Bounds2d box = geometryBox(*image);
    fmt::print("Document Dimensions {:.0f} x {:.0f}\n", std::trunc(image->width), std::trunc(image->height));
    fmt::print("Geometry Dimensions {:.0f} x {:.0f}\n", box.Width(), box.Height());
    const double extent = std::max(box.Width(), box.Height());
    // Points that all fall on one whole pixel, such as 0.2 and 0.8, have no extent to divide by. A
    // margin as large as the picture would make the scale zero or negative.
    if (extent == 0.0 || size <= margin)
        return {};

    // The margin is the total for both sides. With size 100, margin 10 and a box from x = 10 to 40
    // that is 20 high, the scale is 3 and the x offset 5 - 30 = -25, so the box spans pixels 5 to
    // 95.
    const double scale = (size - margin) / extent;
    fmt::print("Scale {:f}\n", scale);
    // The rasteriser scales stroke widths as well, so dividing first makes the lines lineWidth
    // pixels wide.
    restyleAsOutlines(*image, lineWidth / scale);
    return draw(*image, size, (Point2d(size, size) - box.Size() * scale) * 0.5 - box.min * scale, scale);
}

} // namespace

QImage rasterizeSvgFile(const QString& path, int size, double lineWidth, int margin)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reportUnreadableSvg();
        return {};
    }
    return rasterizeSvg(file.readAll(), size, lineWidth, margin);
}

QImage rasterizeSvgText(const QString& svg, int size, double lineWidth, int margin)
{
    return rasterizeSvg(svg.toUtf8(), size, lineWidth, margin);
}
