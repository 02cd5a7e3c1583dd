/*
 * Builds configured shapes and hands them to the caller without adding them to a document. The
 * helpers that take a document also rebuild the shape's relief against it, once everything else is
 * set; pill, ramp and funnel stop at the parameters. Apart from these, waitForComposite() keeps
 * the event loop going while a document is busy.
 */
#pragma once

/// Relief components that tests and benchmarks share.

#include "relief/CylinderShape.h"
#include "relief/HeightmapShape.h"
#include "relief/PlaneShape.h"
#include "relief/RevolveShape.h"
#include "relief/StlShape.h"
#include "relief/VectorShape.h"
#include "relief/vlArtDoc.h"
#include "support/Shapes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <cmath>

namespace reliefs {

/// Runs the event loop until the composite is up to date; false after a minute.
inline bool waitForComposite(const vlArtDoc& doc)
{
    // The loop below sleeps until an event arrives, so on a quiet queue it could outlast the
    // deadline. The 100 ms timer wakes it to test both conditions again.
    const QDeadlineTimer deadline(60'000);
    QTimer wakeUp;
    wakeUp.start(100);
    while (doc.isCompositeBusy() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Asks the document again instead of reporting the deadline, so a composite that finishes just
    // as time runs out still counts.
    return !doc.isCompositeBusy();
}

inline std::shared_ptr<VectorShape> raised(const vlArtDoc& doc, const shapes::Outlines& outlines,
                                           const VectorShape::Parameters& parameters)
{
    auto shape = std::make_shared<VectorShape>();
    shape->setOutlines(outlines);
    shape->setParameters(parameters);
    shape->rebuildRelief(doc);
    return shape;
}

inline std::shared_ptr<VectorShape> slab(const vlArtDoc& doc, const CPolyline2d& outline, double height)
{
    return raised(doc, {outline}, {.height = height});
}

inline std::shared_ptr<VectorShape> hemisphere(const vlArtDoc& doc, const Point2d& centre, double radius)
{
    return raised(doc, {shapes::disc(centre, radius, 720)}, {.shapeType = art::ShapeType::Round, .angle = 90.0});
}

/// A picture of waves, 3 mm high, tiled inside the outline.
inline std::shared_ptr<HeightmapShape> waves(const vlArtDoc& doc, const CPolyline2d& outline, int pixels)
{
    QImage picture(pixels, pixels, QImage::Format_Grayscale8);
    // The grey value stays between 1 and 255 and cannot wrap in the cast; the first pixel is 128.
    // Rows are reached through scanLine() because QImage may pad them.
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x)
            picture.scanLine(y)[x] = uchar(128 + 127 * std::sin(x / 7.0) * std::cos(y / 5.0));
    }
    auto shape = std::make_shared<HeightmapShape>();
    shape->setImage(picture);
    shape->setOutlines({outline});
    shape->setImportParameters({.angle = 20.0, .xyScale = 1.5, .includeAmbient = true, .repeatAsTexture = true});
    shape->rebuildRelief(doc);
    return shape;
}

/// A mesh whose source map rises along X by 0.1 mm a sample.
inline std::shared_ptr<StlShape> wedge(const vlArtDoc& doc, int columns, int rows, double sampleSize,
                                       const StlShape::Placement& placement)
{
    // The height depends on the column alone: 11 columns run from 0 to 1.0 in each row.
    auto source = std::make_shared<art::relief>(columns, rows, 0.0f);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x)
            source->set(x, y, 0.1f * float(x));
    }
    auto shape = std::make_shared<StlShape>();
    shape->setSourceRelief(source, sampleSize);
    shape->setPlacement(placement);
    shape->rebuildRelief(doc);
    return shape;
}

inline std::shared_ptr<CylinderShape> pill(const Point& from, const Point& to, double fromRadius, double toRadius)
{
    auto shape = std::make_shared<CylinderShape>();
    shape->setParameters({{from, to}, {fromRadius, toRadius}, {fromRadius, toRadius}, {true, true}, false});
    return shape;
}

/// The plane z = `slope` * x inside the outline.
inline std::shared_ptr<PlaneShape> ramp(const CPolyline2d& outline, double slope)
{
    auto shape = std::make_shared<PlaneShape>();
    // Three points fix the plane. A slope of 0.5 gives (10, 0, 5) for the second, and the third
    // stays at height 0, so nothing rises along Y.
    shape->setParameters({{Point(0, 0, 0), Point(10, 0, 10 * slope), Point(0, 10, 0)}, {outline}});
    return shape;
}

/// A hollow cone: 0 at the centre and `height` on the rim.
inline std::shared_ptr<RevolveShape> funnel(const Point2d& centre, double radius, double height)
{
    auto shape = std::make_shared<RevolveShape>();
    // The profile runs from the rim to the centre, its second coordinate counting height from the
    // centre's y. With centre (50, 50), radius 20 and height 5 it goes from (70, 55) to (50, 50).
    shape->setProfile({centre + Point2d(radius, height), centre});
    return shape;
}

} // namespace reliefs
