#pragma once

// Tells whether a flattened outline is a circle.

#include "geometry/CPolyline2d.h"
#include "geometry/Point2d.h"

/// The question put to `RecognizeCircle`, and its answer.
struct CircleRecognition {
    int minPoints = 8; ///< an outline with fewer points is a polygon
    double radius = 0.0;
    Point2d centre;
};

/// On success the record holds the circle's centre and radius.
bool RecognizeCircle(CircleRecognition& record, const CPolyline2d& outline, double tolerance);
bool FitCircle(const CPolyline2d& outline, double tolerance, int minPoints, Point2d& centre, double& radius);
/// The mean distance of the outline's points from `centre`.
double MeanDistance(const CPolyline2d& outline, const Point2d& centre);
/// By how much those distances differ from their mean, on average.
double MeanDeviation(const CPolyline2d& outline, const Point2d& centre);
