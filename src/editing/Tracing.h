#pragma once

// From a picture to elements: black and white first, then shapes in pixels, then vectors of a handy size.

#include "elements/DocElementEx.h"
#include "richtrace/Trace.h"

#include <QImage>
#include <QPainterPath>

class CADDoc;

struct TraceSettings {
    /// The brightness, from 0 to 1, below which a pixel is dark.
    double threshold = 0.5;
    bool invert = false;
    /// In pixels; specks up to this size are left out.
    int minArea = 3;
    RichTrace::SimplifyOptions simplify;
    RichTrace::CurveOptions curve;
};

/// The same closed shapes twice, in pixels with y growing upwards.
struct TracedShapes {
    std::vector<path> paths;
    QList<QPainterPath> preview;
};

/// Opaque black and white, except that mostly transparent pixels become transparent white, inverted or not.
QImage toMonochrome(const QImage& picture, double threshold, bool invert);

/// The outlines of the black areas. Incomplete when cancelled.
TracedShapes traceShapes(const QImage& monochrome, const TraceSettings& settings, const std::atomic<bool>& cancelled);

/// One group of new elements for the active layer, 300 mm along its larger side, with its lower left at the origin.
/// They are not in the document yet.
ElementList tracedElements(CADDoc* doc, const std::vector<path>& shapes);
