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

constexpr double PickPixels = 20.0;

/// Null when no tab is that near.
ElementGeometryPtr withoutTabsNear(const ElementGeometry& geometry, const Point2d& point, double reach)
{
    GeometryTabs tabs;
    std::ranges::copy_if(geometry.tabs(), std::back_inserter(tabs),
                         [&](const GeometryTab& tab) { return tab.pos.Distance(point) >= reach; });
    return tabs.size() == geometry.tabs().size() ? nullptr : geometry.withTabs(tabs);
}

/// With a further tab on the nearest outline; null when none is within reach.
ElementGeometryPtr withTabNear(const ElementGeometry& geometry, const Point2d& point, double reach)
{
    std::optional<GeometryTab> nearest;
    for (int index = 0; index < geometry.polylineCount(); ++index) {
        bool closed = false;
        const CPolyline2d outline = geometry.polyline(index, closed);
        if (outline.Size() < 2)
            continue;
        const Point2d onOutline = outline.ClosestPoint(point);
        const double distance = onOutline.Distance(point);
        if (nearest ? distance < nearest->pos.Distance(point) : distance <= reach)
            nearest = GeometryTab{.index = index, .pos = onOutline};
    }
    if (!nearest)
        return nullptr;
    GeometryTabs tabs = geometry.tabs();
    tabs.push_back(*nearest);
    return geometry.withTabs(tabs);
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

    bool handleClick(CADMouseEvent& event) override
    {
        for (const auto change : {withoutTabsNear, withTabNear}) {
            for (const DocElementExPtr& element : std::as_const(m_elements)) {
                if (const ElementGeometryPtr changed =
                        change(*element->geometry(), toPoint2d(event.scenePos), event.pixelSize * PickPixels)) {
                    doc()->pushUndo(createReplaceGeometryAction(element, changed));
                    drawMarkers();
                    return true;
                }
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
        const double radius = view()->pixelSize() * PickPixels;
        m_markers.clear();
        for (const DocElementExPtr& element : std::as_const(m_elements)) {
            for (const GeometryTab& tab : element->geometry()->tabs())
                m_markers.push_back(view()->addTempMarker(toQPointF(tab.pos), radius, Qt::red));
        }
    }

    ElementList m_elements;
    std::vector<std::shared_ptr<TempMarkerItem>> m_markers;
    bool m_cancelled = false;
};

const RegisterCommand<CmdTabs> registration;

} // namespace
