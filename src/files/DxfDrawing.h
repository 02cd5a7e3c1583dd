#pragma once

// A DXF drawing as the reader leaves it: a tree of groups and shapes, in the file's own units.

#include "geometry/Point2d.h"

#include <QString>
#include <QStringList>
#include <QTransform>

#include <variant>
#include <vector>

/// One step of an outline, from the end of the step before.
struct DxfPathNode {
    enum class Kind { MoveTo = 0, LineTo = 1, CubicTo = 2, QuadTo = 3, ArcTo = 4, Close = 5 };

    /// An elliptical arc as SVG path data describes it.
    struct Arc {
        double radiusX = 0.0;
        double radiusY = 0.0;
        double rotation = 0.0; ///< of the x radius, in degrees
        bool largeArc = false;
        bool sweep = false; ///< counter-clockwise
    };

    Kind kind = Kind::MoveTo;
    Point2d end{};      ///< of every kind but Close
    Point2d control1{}; ///< of CubicTo and QuadTo
    Point2d control2{}; ///< of CubicTo
    Arc arc{};          ///< of ArcTo
};

/// An outline that starts with a MoveTo.
struct DxfSubpath {
    std::vector<DxfPathNode> nodes;
    bool closed = false;
};

/// One entity.
struct DxfShape {
    QString layer;
    std::vector<DxfSubpath> subpaths;
};

struct DxfGroup;
using DxfNode = std::variant<DxfGroup, DxfShape>;
using DxfTransform = QTransform;

/// The whole drawing, or one placed copy of a block.
struct DxfGroup {
    /// From the coordinates of the children to those of the parent.
    DxfTransform transform;
    std::vector<DxfNode> children;
};

struct DxfDrawing {
    /// Millimetres to a drawing unit. The reader does not apply it.
    double unitScale = 1.0;
    bool unitsDetected = false;
    DxfGroup root;
    /// The error or the warnings, in the order in which they arose.
    QStringList messages;
    /// Shapes left out because a number that they are made from cannot be read or is not finite; counted for each
    /// copy that an INSERT would have placed.
    std::size_t unreadableShapes = 0;
    /// The message of the first limit on inserts that kept a part of the drawing out; empty when none did.
    QString limitMet;
};
