#pragma once

#include "files/dxf/DxfPairReader.h"
#include "geometry/Point2d.h"

#include <vector>

/// The group codes that the reader looks at. The code of a point's y is that of its x plus ten.
namespace DxfCode {
inline constexpr int Name = 2;
inline constexpr int Layer = 8;
inline constexpr int Variable = 9;
inline constexpr int FirstPoint = 10;
inline constexpr int SecondPoint = 11;
inline constexpr int YOffset = 10;
inline constexpr int Radius = 40;
inline constexpr int AxisRatio = 40;
inline constexpr int Knot = 40;
inline constexpr int StartParameter = 41;
inline constexpr int EndParameter = 42;
inline constexpr int Weight = 41;
inline constexpr int Bulge = 42;
inline constexpr int ScaleX = 41;
inline constexpr int ScaleY = 42;
inline constexpr int StartAngle = 50;
inline constexpr int EndAngle = 51;
inline constexpr int Rotation = 50;
inline constexpr int Flags = 70;
inline constexpr int VariableValue = 70;
inline constexpr int ColumnCount = 70;
inline constexpr int RowCount = 71;
inline constexpr int Degree = 71;
inline constexpr int Extrusion = 210;
} // namespace DxfCode

/// One entity as the file has it: its type, and the pairs up to the next entity.
/// Single values come from the first pair with the code; the fallback stands in for one that is absent. A value that is
/// there but is no number, or none that is finite and fits a float, also gives the fallback and marks the entity: it
/// cannot be drawn as the file means it.
struct DxfEntity {
    /// Where the z axis of the entity's own coordinates points: up, down, or any other way.
    enum class Extrusion { Standard, Mirrored, NonStandard };

    std::string_view text(int code) const;
    double number(int code, double fallback = 0.0) const;
    int integer(int code, int fallback = 0) const;
    Point2d point(int xCode) const { return {number(xCode), number(xCode + DxfCode::YOffset)}; }
    /// Of every pair with the code.
    std::vector<double> numbers(int code) const;
    /// The x and y values, paired by their order.
    std::vector<Point2d> points(int xCode) const;
    /// The number of a pair of this entity.
    std::optional<double> number(const DxfPair& pair) const;

    QString layer() const { return decodeDxfText(text(DxfCode::Layer)); }
    bool isClosed() const { return (integer(DxfCode::Flags) & 1) != 0; }
    Extrusion extrusion() const;
    bool isMirrored() const { return extrusion() == Extrusion::Mirrored; }

    std::string_view type;
    std::vector<DxfPair> pairs;
    /// Set by the lookups above when a value that they were asked for could not be read.
    mutable bool hasUnreadableNumber = false;
};

/// The entity of a type whose pair has just been read. The pair that starts the next one stays unread.
DxfEntity readEntity(std::string_view type, DxfPairReader& reader);
