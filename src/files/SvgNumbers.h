#pragma once

// The numbers of an SVG shape as a viewer reads them. NanoSVG reads a number that it cannot read as 0, and would draw
// a corner at the origin where a viewer stops drawing or draws nothing.

#include <QString>
#include <QStringView>

#include <optional>

/// The part of path data that a viewer draws: all of it when it is well formed, else every segment before the first
/// one in error. Null when it is well formed.
std::optional<QString> drawnPathData(QStringView data);

/// Whether a list of points holds something that is no finite number, which keeps a viewer from drawing the shape.
bool hasUnreadablePoint(QStringView points);

/// Whether a length attribute is a finite number, with one of the units of SVG or none.
bool isReadableLength(QStringView length);
