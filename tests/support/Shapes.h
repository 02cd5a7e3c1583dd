#pragma once

/// Outlines that tests and benchmarks share. All are closed and counter-clockwise.

#include "geometry/CPolyline.h"
#include "geometry/CPolyline2d.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace shapes {

using Outlines = std::vector<CPolyline2d>;

/// A rectangle from its lower left corner.
inline CPolyline2d rectangle(double x, double y, double width, double height)
{
    return {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}, {x, y}};
}

inline CPolyline2d square(const Point2d& centre, double side)
{
    return rectangle(centre.x - side / 2, centre.y - side / 2, side, side);
}

/// An ellipse whose first point lies to the right of its centre.
inline CPolyline2d ellipse(const Point2d& centre, double radiusX, double radiusY, int segments = 128)
{
    CPolyline2d outline;
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * std::numbers::pi * i / segments;
        outline.AddPoint(centre + Point2d(radiusX * std::cos(angle), radiusY * std::sin(angle)));
    }
    outline.Close();
    return outline;
}

inline CPolyline2d disc(const Point2d& centre, double radius, int segments = 128)
{
    return ellipse(centre, radius, radius, segments);
}

inline CPolyline2d star(const Point2d& centre, double outerRadius, double innerRadius, int tips = 5)
{
    CPolyline2d outline = disc({}, 1.0, 2 * tips);
    for (int i = 0; i < outline.Size(); ++i)
        outline[i] = centre + outline[i] * (i % 2 == 0 ? outerRadius : innerRadius);
    return outline;
}

/// A star-shaped outline with `corners` corners at random distances from the centre, some of them sharp.
inline CPolyline2d blob(std::mt19937& random, const Point2d& centre, double nearest, double farthest, int corners)
{
    std::uniform_real_distribution<double> distance(nearest, farthest);
    CPolyline2d outline = disc({}, 1.0, corners);
    for (int i = 0; i < corners; ++i)
        outline[i] = centre + outline[i] * distance(random);
    outline[corners] = outline[0];
    return outline;
}

/// A random outline about (30, 30), at most 27 from it, with a random island when asked.
inline Outlines randomPlate(std::mt19937& random, int corners, bool withIsland)
{
    Outlines outlines{blob(random, {30, 30}, 14, 27, corners)};
    if (withIsland)
        outlines.push_back(blob(random, {30, 30}, 3, 7, 7));
    return outlines;
}

/// A disc of radius 30 about (30, 30), with a hole of radius 18 and an island of radius 8 in that.
inline Outlines ringWithIsland()
{
    return {disc({30, 30}, 30), disc({30, 30}, 18), disc({30, 30}, 8)};
}

/// Two squares of 20, at x = 0 and x = 30, joined by a neck of the given width.
inline Outlines narrowNeck(double neck = 4.0)
{
    const double low = 10 - neck / 2;
    const double high = 10 + neck / 2;
    return {{{0, 0},
             {20, 0},
             {20, low},
             {30, low},
             {30, 0},
             {50, 0},
             {50, 20},
             {30, 20},
             {30, high},
             {20, high},
             {20, 20},
             {0, 20},
             {0, 0}}};
}

/// One of the letters O, E, A and C, by `kind` modulo 4, in a box 0.8 times as wide as it is high.
/// O and A bring a second outline for their hole.
inline Outlines letter(int kind, const Point2d& corner, double height)
{
    Outlines outlines;
    switch (kind % 4) {
    case 0:
        outlines = {ellipse({4, 5}, 4, 5, 48), ellipse({4, 5}, 2, 3, 32)};
        break;
    case 1:
        outlines = {{{0, 0}, {8, 0}, {8, 2}, {2, 2}, {2, 4}, {6, 4}, {6, 6}, {2, 6}, {2, 8}, {8, 8}, {8, 10}, {0, 10}}};
        break;
    case 2:
        outlines = {{{0, 0}, {2, 0}, {2.6, 2}, {5.4, 2}, {6, 0}, {8, 0}, {5, 10}, {3, 10}},
                    {{3.2, 4}, {4.8, 4}, {4, 7}}};
        break;
    default:
        const CPolyline2d outer = ellipse({4, 5}, 4, 5, 48);
        const CPolyline2d inner = ellipse({4, 5}, 2, 3, 48);
        outlines.emplace_back();
        for (int i = 6; i <= 42; ++i)
            outlines[0].AddPoint(outer[i]);
        for (int i = 42; i >= 6; --i)
            outlines[0].AddPoint(inner[i]);
    }
    for (CPolyline2d& outline : outlines) {
        outline.Close();
        outline.Scale(height / 10).Translate(corner);
    }
    return outlines;
}

/// `count` letters that do not touch, in a roughly square block whose lower left corner is the origin.
inline Outlines letters(int count, double height = 10.0)
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    Outlines outlines;
    for (int i = 0; i < count; ++i) {
        const Point2d corner(i % columns * height, i / columns * height * 1.2);
        for (const CPolyline2d& outline : letter(i, corner, height))
            outlines.push_back(outline);
    }
    return outlines;
}

/// A plate of 600 by 400 with 200 round islands of three sizes.
inline Outlines plateWithIslands()
{
    Outlines outlines{rectangle(0, 0, 600, 400)};
    for (int i = 0; i < 200; ++i)
        outlines.push_back(disc({15.0 + i % 20 * 30.0, 20.0 + i / 20 * 40.0}, 6.0 + i % 3, 64));
    return outlines;
}

/// The outlines, and a rectangle around them at a distance.
inline Outlines withBorder(Outlines outlines, double margin)
{
    Bounds2d box;
    for (const CPolyline2d& outline : outlines)
        box.Include(outline.GetBounds());
    box = box.Expanded(margin);
    outlines.push_back(rectangle(box.min.x, box.min.y, box.Width(), box.Height()));
    return outlines;
}

inline std::vector<CPolyline> atHeight(const Outlines& outlines, double z = 0.0)
{
    std::vector<CPolyline> lifted;
    for (const CPolyline2d& outline : outlines)
        lifted.emplace_back(outline, z);
    return lifted;
}

} // namespace shapes
