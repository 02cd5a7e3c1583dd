#pragma once

// The range of numbers that a design may hold: finite, and no farther from zero than the geometry kernel works.
// Whatever comes from a file passes these checks before it becomes part of a design, and whatever goes into a file
// passes them before it is written.

#include "geometry/Point2d.h"

class ElementGeometry;
class QJsonObject;
class QJsonValue;
class path;

bool isWithinCoordinateRange(double value);
bool isWithinCoordinateRange(const Point2d& point);
/// Control points count as well as end points.
bool isWithinCoordinateRange(const path& outline);
/// Every point of every outline.
bool isWithinCoordinateRange(const ElementGeometry& geometry);
/// Every number anywhere inside; strings, flags and nulls are not numbers.
bool isWithinCoordinateRange(const QJsonValue& json);
bool isWithinCoordinateRange(const QJsonObject& json);

/// False when `read` holds anything but a number (a flag, a text, a null, a list or an object) where `written`, the
/// same thing written out again, holds a number, or anything but a list or an object where `written` holds one with
/// numbers inside. A reader takes 0 or its default for such a value, which would pass for the stored one; what `read`
/// leaves out altogether is the reader's to fill.
bool holdsNumbersWhereWritten(const QJsonValue& read, const QJsonValue& written);
