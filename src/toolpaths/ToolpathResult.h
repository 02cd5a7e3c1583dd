#pragma once

#include "machining/ToolpathMove.h"

#include <QList>
#include <QPolygonF>

#include <memory>
#include <string>
#include <vector>

class CPolyline;
class CPolyline2d;

enum class ToolpathStatus { Success = 0, Error = 2 };

/// What one calculation of a toolpath produced. It is not changed once the manager has it.
struct ToolpathResult {
    ToolpathMoveList moves;
    /// What the design view draws.
    QList<QPolygonF> renderContours;
    ToolpathStatus status = ToolpathStatus::Success;
    /// Why it failed; empty on success.
    std::string message;

    /// A failed result without moves.
    static std::shared_ptr<ToolpathResult> failure(std::string message);
    bool failed() const { return status != ToolpathStatus::Success; }

    /// In minutes.
    double estimateMachineTime(double retractHeight) const;
};

using ToolpathResultPtr = std::shared_ptr<const ToolpathResult>;

/// Each appends one polygon for each polyline: the polyline simplified by `tolerance` and seen from above.
void appendPreviewPolygons(const std::vector<CPolyline2d>& polylines, double tolerance, QList<QPolygonF>& polygons);
void appendPreviewPolygons(const std::vector<CPolyline>& polylines, double tolerance, QList<QPolygonF>& polygons);
void appendPreviewPolygons(const std::vector<std::vector<CPolyline2d>>& sets, double tolerance,
                           QList<QPolygonF>& polygons);
