#pragma once

#include "commands/model/components/ComponentCommand.h"
#include "geometry/Point.h"

#include <QColor>
#include <QPointer>

#include <optional>
#include <span>

class HeightPointsPane;
class TempMarkerItem;

/// A component command whose shape is given by points, which the user drags as markers in the design view.
class HeightPointsCommand : public ComponentCommand {
    Q_OBJECT

protected:
    HeightPointsCommand();

    /// Shows the next point, numbered from 1.
    void addMarker(const Point& point, const QColor& color);
    Point2d markerPosition(int point) const;
    /// A marker has moved.
    virtual void pointMoved() {}

    /// As runPane(); `readPane` gets the markers' positions with the pane's heights.
    void runPointsPane(HeightPointsPane* pane, const std::function<void(std::span<const Point>)>& readPane);
    void afterRun() override;

private:
    bool onEscapePressed() override;
    void snapEvent(CADMouseEvent& event) override;
    bool handleClick(CADMouseEvent& event) override;
    bool handleDoubleClick(CADMouseEvent& event) override;
    DragTargetPtr handleBeginDrag(CADMouseEvent& press) override;

    std::optional<int> markerAt(const QPointF& position) const;
    bool selectHeightAt(const QPointF& position);
    void moveMarker(int point, const QPointF& position);

    QPointer<HeightPointsPane> m_pane;
    std::vector<std::shared_ptr<TempMarkerItem>> m_markers;
};
