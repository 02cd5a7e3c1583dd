#pragma once

/// Least-squares fitting of cubic Bezier curves to runs of points. A chain lists four points for each cubic:
/// start, two controls, end.

#include "geometry/Point2d.h"

#include <array>
#include <span>
#include <vector>

/// A chain that passes within `error` of every point. Empty for fewer than 2 distinct points.
std::vector<Point2d> FitCurve(std::vector<Point2d> points, double error);

/// Appends a chain for the points `first` to `last` and returns its largest squared deviation. Both unit tangents
/// point into the run.
double FitCubic(const std::vector<Point2d>& points, int first, int last, Point2d tangent1, Point2d tangent2,
                double error, std::vector<Point2d>& chain);

/// The one cubic with these end tangents that best meets the points at their parameters.
std::array<Point2d, 4> GenerateBezier(const std::vector<Point2d>& points, int first, int last,
                                      const std::vector<double>& parameters, Point2d tangent1, Point2d tangent2);

/// For each point, its share (0 to 1) of the run's length.
std::vector<double> ChordLengthParameterize(const std::vector<Point2d>& points, int first, int last);

Point2d EvaluateBezier(int degree, std::span<const Point2d> controls, double t);
