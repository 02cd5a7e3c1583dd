/*
 * Offers the context menus of the node editor. A node within snap distance is looked for first,
 * then a vector, and the matching menu is filled with closures that are looked up by the action
 * chosen. Menus run synchronously, and edits go through CurveEdits, which records them and
 * refreshes its items.
 */
#include "commands/design/nodes/NodeMenus.h"

#include "commands/design/nodes/CurveEdits.h"
#include "editing/Cut.h"
#include "view/CADView.h"

#include <QMenu>

#include <algorithm>

namespace {

/// A menu whose entries are functions. The chosen one runs after the menu has closed.
class EditMenu {
    Q_DECLARE_TR_FUNCTIONS(EditMenu)

public:
    EditMenu(CurveEdits& curves, const CADMouseEvent& event) : m_curves(curves), m_event(event), m_menu(event.view) {}

    void runOnNode(const CurveEdits::NodeHit& node)
    {
        // A node outside the selection becomes the only one selected. On a selected node the
        // selection stays, so with three nodes selected Delete applies to all three.
        if (!node.isSelected()) {
            m_curves.clearSelection();
            node.curve->toggleNode(node.index);
        }
        add(tr("Delete"), [this] { m_curves.deleteSelected(); });
        add(tr("Set Smooth"), [this] { m_curves.setSmooth(); });
        add(tr("Set Cusp"), [this] { m_curves.setCusp(); });
        add(tr("Set Sharp"), [this] { m_curves.setSharp(); });
        run(node.curve, node.point());
    }

    void runOnVector(const CurveEditPtr& curve)
    {
        // Prefers the snapped position, but only if it is still on this vector. Otherwise the
        // plain pointer position is used, which is where the vector was found.
        const QPointF point = m_curves.passesNear(*curve, m_event.snappedPos) ? m_event.snappedPos : m_event.scenePos;
        // Capturing locals by reference works because run() both shows the menu and calls the
        // effect before this method returns.
        add(tr("Insert Node"), [&] {
            if (const UndoActionPtr action = curve->insertAtPoint(point, reach())) {
                // Other curves lose their selected nodes only once a node has really been
                // inserted.
                m_curves.clearSelection(curve.get());
                m_curves.push(action);
            }
        });
        run(curve, point);
    }

private:
    double reach() const { return m_event.view->snapDistance(); }

    void add(const QString& text, std::function<void()> effect)
    {
        m_effects.insert(m_menu.addAction(text), std::move(effect));
    }

    /// Adds the entries that both menus end with.
    void run(const CurveEditPtr& curve, const QPointF& point)
    {
        add(tr("Cut Vector"), [&] { m_curves.push(cutElementAtPoint(curve->element(), point, reach())); });
        add(tr("Reverse Direction"), [&] { m_curves.push(curve->reverse()); });
        add(tr("Select All in Curve"), [&] {
            m_curves.clearSelection();
            curve->selectAll();
        });
        m_menu.addAction(tr("Cancel"));
        // Cancel has no entry in the hash, and dismissing the menu yields a null action. Both look
        // up an empty function, so nothing runs.
        if (const std::function<void()> effect = m_effects.value(m_menu.exec(m_event.globalPos)))
            effect();
    }

    CurveEdits& m_curves;
    const CADMouseEvent& m_event;
    QMenu m_menu;
    QHash<const QAction*, std::function<void()>> m_effects;
};

} // namespace

bool runNodeEditorMenu(CurveEdits& curves, const CADMouseEvent& event)
{
    // Nodes go first because they sit on the outline: the vector test would usually succeed there
    // too and hide the node menu.
    if (const CurveEdits::NodeHit node = curves.firstNodeNear(event.scenePos, event.view->snapDistance())) {
        EditMenu(curves, event).runOnNode(node);
        return true;
    }

    const auto isUnderPointer = [&](const CurveEditPtr& curve) { return curves.passesNear(*curve, event.scenePos); };
    // Takes the first vector within snap distance in item order, not the nearest.
    const auto found = std::ranges::find_if(curves.items(), isUnderPointer);
    if (found == curves.items().end())
        return false;
    // A copy, not a reference into the list: the edit may remove or move items while the menu's
    // effect still uses the curve.
    const CurveEditPtr curve = *found;
    EditMenu(curves, event).runOnVector(curve);
    return true;
}
