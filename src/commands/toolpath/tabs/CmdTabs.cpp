#include "cad2d/QtPoints.h"
#include "commands/framework/CadInteractiveCommand.h"
#include "commands/toolpath/tabs/TabPane.h"
#include "document/CADDoc.h"
#include "document/GeometryActions.h"
#include "view/CADView.h"
#include "view/TempMarkerItem.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/// How near a click must come to a tab or an outline.
constexpr double PickPixels = 20.0;
/// A tab's marker is 20 pixels across on screen at every zoom.
constexpr double MarkerRadiusPixels = 10.0;

/// What a click would do to one element: its new geometry, and how near the click the change lies.
struct Change {
    ElementGeometryPtr geometry;
    double distance;
};

/// Without every tab in reach; none when no tab is that near.
std::optional<Change> withoutTabsNear(const ElementGeometry& geometry, const Point2d& point, double reach)
{
    GeometryTabs kept;
    double nearest = reach;
    for (const GeometryTab& tab : geometry.tabs()) {
        const double distance = tab.pos.Distance(point);
        if (distance < reach)
            nearest = std::min(nearest, distance);
        else
            kept.push_back(tab);
    }
    if (kept.size() == geometry.tabs().size())
        return std::nullopt;
    return Change{geometry.withTabs(kept), nearest};
}

/// With a further tab on the nearest outline; none when no outline is in reach.
std::optional<Change> withTabNear(const ElementGeometry& geometry, const Point2d& point, double reach)
{
    std::optional<GeometryTab> nearest;
    double nearestDistance = reach;
    for (int index = 0; index < geometry.polylineCount(); ++index) {
        bool closed = false;
        const CPolyline2d outline = geometry.polyline(index, closed);
        if (outline.Size() < 2)
            continue;
        const Point2d onOutline = outline.ClosestPoint(point);
        const double distance = onOutline.Distance(point);
        if (nearest ? distance < nearestDistance : distance <= reach) {
            nearest = GeometryTab{.index = index, .pos = onOutline};
            nearestDistance = distance;
        }
    }
    if (!nearest)
        return std::nullopt;
    GeometryTabs tabs = geometry.tabs();
    tabs.push_back(*nearest);
    return Change{geometry.withTabs(tabs), nearestDistance};
}

/// Places and removes holding tabs on the selected vectors by clicking. Each click can be undone while the command
/// runs; afterwards they are one step.
class CmdTabs final : public CadInteractiveCommand {
public:
    CmdTabs() : CadInteractiveCommand(Mode::Edit) {}

    std::vector<std::string> commandNames() const override { return {"Tabs"}; }

    bool allowsUndo() override { return !doc()->atCheckpoint(); }
    void beforeUndo() override {}
    void beforeRedo() override {}
    void afterUndo() override { takeElements(); }
    void afterRedo() override { takeElements(); }

    bool onEscapePressed() override
    {
        m_cancelled = true;
        closeForm();
        return true;
    }

private:
    Result doRunCommand(VelmoraWindow*, CADDoc* doc, const CadCommandContext&) override
    {
        takeElements();
        if (m_elements.isEmpty())
            return Result::done();

        auto* pane = new TabPane;
        connect(pane, &TabPane::clearTabs, this, &CmdTabs::clearTabs);
        connect(pane, &TabPane::done, this, &CmdTabs::closeForm);
        // The vectors can be nudged meanwhile, and their tabs go with them.
        connect(doc, &CADDoc::elementsChanged, pane, [this] { drawMarkers(); });
        m_cancelled = false;
        doc->addCheckpoint();
        runForm(pane);

        if (m_cancelled) {
            doc->undoToCheckpoint();
            doc->clearRedo();
        } else {
            doc->collapseUndoToCheckpoint("Edit tabs");
        }
        return Result::done();
    }

    void afterRun() override
    {
        m_elements.clear();
        m_markers.clear();
    }

    /// A tab goes where the pointer is, so nothing snaps.
    void snapEvent(CADMouseEvent&) override {}

    /// Taking a tab off comes before putting one on. Either way the element nearest the click is changed, so that
    /// parts that lie close together do not take each other's tabs.
    bool handleClick(CADMouseEvent& event) override
    {
        const Point2d point = toPoint2d(event.scenePos);
        const double reach = event.pixelSize * PickPixels;
        for (const auto change : {withoutTabsNear, withTabNear}) {
            DocElementExPtr nearest;
            std::optional<Change> best;
            for (const DocElementExPtr& element : std::as_const(m_elements)) {
                std::optional<Change> candidate = change(*element->geometry(), point, reach);
                if (candidate && (!best || candidate->distance < best->distance)) {
                    best = std::move(candidate);
                    nearest = element;
                }
            }
            if (best) {
                doc()->pushUndo(createReplaceGeometryAction(nearest, best->geometry));
                drawMarkers();
                return true;
            }
        }
        return true;
    }

    void clearTabs()
    {
        ElementList tabbed = m_elements;
        tabbed.removeIf([](const DocElementExPtr& element) { return element->geometry()->tabs().empty(); });
        doc()->pushUndo(createReplaceGeometryAction(
            tabbed, [](const ElementGeometryPtr& geometry) { return geometry->withoutTabs(); }));
        drawMarkers();
    }

    void takeElements()
    {
        m_elements = doc()->selectedElements();
        drawMarkers();
    }

    void drawMarkers()
    {
        m_markers.clear();
        for (const DocElementExPtr& element : std::as_const(m_elements)) {
            for (const GeometryTab& tab : element->geometry()->tabs())
                m_markers.push_back(view()->addTempMarker(toQPointF(tab.pos), MarkerRadiusPixels, Qt::red));
        }
    }

    ElementList m_elements;
    std::vector<std::shared_ptr<TempMarkerItem>> m_markers;
    bool m_cancelled = false;
};

const RegisterCommand<CmdTabs> registration;

} // namespace
