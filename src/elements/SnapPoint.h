#pragma once

#include <QList>
#include <QPointF>

/// What a snap point marks. Geometries offer the kinds from Baseline to End; the design view adds the others.
enum class SnapKind {
    None = 0,
    Grid = 1,
    Drag = 2,     ///< a handle of a drag frame
    Baseline = 3, ///< the start, middle or end of a text's baseline
    Node = 5,
    Center = 6,
    Midpoint = 7, ///< the middle of an outline segment
    End = 8,      ///< an end of a line
    Corner = 9,   ///< a corner of a bounding box
    Edge = 10,    ///< the middle of a side of a bounding box
};

/// A place in the design, in millimetres, to which the pointer can snap.
struct SnapPoint {
    SnapPoint() = default;
    SnapPoint(const QPointF& position, SnapKind kind) : position(position), kind(kind) {}

    bool isValid() const { return kind != SnapKind::None; }

    QPointF position;
    SnapKind kind = SnapKind::None;
};

/// The valid entry nearest to `p`, the first among equals; an invalid point when there is none.
SnapPoint nearestSnapPoint(const QList<SnapPoint>& points, const QPointF& p);
