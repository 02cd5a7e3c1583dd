/*
 * Lets the user edit a shape's height points as draggable markers in the view. The markers hold
 * the positions and the pane holds the heights, and an apply joins the two by index. Clicks and
 * drags look for the nearest marker and select its height in the pane. Markers must be added
 * before runPointsPane(), since hits are tested against them as soon as there is a pane.
 */
#include "commands/model/components/HeightPointsCommand.h"

#include "cad2d/QtPoints.h"
#include "commands/model/ModelPreview.h"
#include "commands/model/panes/HeightPointsPane.h"
#include "view/CADView.h"
#include "view/TempMarkerItem.h"

#include <algorithm>

namespace {

/// Both the radius of a marker and how near a press must come.
constexpr double MarkerPixels = 5.0;

} // namespace

HeightPointsCommand::HeightPointsCommand()
    : ComponentCommand({.steps = ShapeSteps,
                        .recordEdit = RecordEdit::IfChanged,
                        .listedAtOnce = true,
                        .acceptsPosition = true,
                        .revertedWhenEnded = true})
{
}

void HeightPointsCommand::addMarker(const Point& point, const QColor& color)
{
    m_markers.push_back(view()->addTempMarker(toQPointF(point.XY()), MarkerPixels, color));
    // The size is read after the push, so the first marker is labelled 1.
    m_markers.back()->setText(tr("Point %1").arg(m_markers.size()));
}

Point2d HeightPointsCommand::markerPosition(int point) const
{
    return toPoint2d(m_markers.at(point)->pos());
}

void HeightPointsCommand::runPointsPane(HeightPointsPane* pane,
                                        const std::function<void(std::span<const Point>)>& readPane)
{
    m_pane = pane;
    connect(pane, &ComponentPane::show3d, this, [this](bool show) { presentModel(window(), show); });
    runPane(pane, FirstApply::ByUser, [&] {
        std::vector<Point> points;
        for (int i = 0; i < std::ssize(m_markers); ++i)
            points.emplace_back(markerPosition(i), pane->heightOf(i));
        readPane(points);
    });
}

void HeightPointsCommand::afterRun()
{
    m_markers.clear();
    ComponentCommand::afterRun();
}

bool HeightPointsCommand::onEscapePressed()
{
    // Unlike closing the form, this also takes back what has already been applied.
    cancelRun();
    return true;
}

void HeightPointsCommand::snapEvent(CADMouseEvent& event)
{
    event.snap(SnapToSelection::Include);
}

bool HeightPointsCommand::handleClick(CADMouseEvent& event)
{
    // A click is meant for what lies under the cursor, so the position before snapping is used.
    selectHeightAt(event.scenePos);
    return false;
}

bool HeightPointsCommand::handleDoubleClick(CADMouseEvent& event)
{
    return selectHeightAt(event.scenePos);
}

DragTargetPtr HeightPointsCommand::handleBeginDrag(CADMouseEvent& press)
{
    // Snapping can pull the press away from a marker that lies off the grid.
    std::optional<int> hit = markerAt(press.snappedPos);
    if (!hit)
        hit = markerAt(press.scenePos);
    if (!hit)
        return nullptr;

    const int point = *hit;
    const auto follow = [this, point](CADMouseEvent& event) { moveMarker(point, event.snappedPos); };
    const auto finish = [this, point, follow](CADMouseEvent& event) {
        follow(event);
        // The shape is not touched here. The pane is only told that there is something to apply.
        m_pane->setChanged();
        m_pane->heightSelected(point);
    };
    // The start position is captured by value when the drag begins, so the last callback can put
    // the marker back after any number of moves.
    return make_drag_target(follow, finish,
                            [this, point, start = m_markers[point]->pos()] { moveMarker(point, start); });
}

std::optional<int> HeightPointsCommand::markerAt(const QPointF& position) const
{
    const auto distance = [&](const auto& marker) { return QLineF(marker->pos(), position).length(); };
    const auto nearest = std::ranges::min_element(m_markers, {}, distance);
    // Before the pane exists nothing can be hit, which lets selectHeightAt() use m_pane without a
    // check. The reach is in pixels: at 0.2 units per pixel, a press within 1 unit of the marker
    // counts.
    if (!m_pane || distance(*nearest) > MarkerPixels * view()->pixelSize())
        return std::nullopt;
    return static_cast<int>(nearest - m_markers.begin());
}

bool HeightPointsCommand::selectHeightAt(const QPointF& position)
{
    const std::optional<int> point = markerAt(position);
    if (point)
        m_pane->heightSelected(*point);
    return point.has_value();
}

void HeightPointsCommand::moveMarker(int point, const QPointF& position)
{
    m_markers[point]->setPos(position);
    // Subclasses hear of each step of a drag, and also of the move back to the start.
    pointMoved();
}
