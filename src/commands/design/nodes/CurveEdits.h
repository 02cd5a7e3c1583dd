#pragma once

#include "commands/design/nodes/CurveEdit.h"

#include <functional>

class CADView;

/// The items of a running node editor, one for each selected element but text, and the edits that apply to all of them.
/// Each edit is one undo step, or none when it changes nothing.
class CurveEdits {
public:
    /// A node of one of the items. False when none was hit.
    struct NodeHit {
        CurveEditPtr curve;
        int index = 0;

        explicit operator bool() const { return curve != nullptr; }
        QPointF point() const;
        bool isSelected() const { return curve->nodes().isSelected(index); }
    };
    using Operation = std::function<UndoActionPtr(CurveEdit&)>;

    explicit CurveEdits(CADView* view) : m_view(view) {}

    /// In the order in which their elements were first selected.
    const std::vector<CurveEditPtr>& items() const { return m_items; }

    /// Follows the document's selection and its geometries. Items that stay keep their selected nodes.
    void updateCurveEdits();
    void setShowDirection(bool show);

    NodeHit nearestNode(const QPointF& point, double reach) const;
    /// The nearest node of the first item that has one in reach.
    NodeHit firstNodeNear(const QPointF& point, double reach) const;
    /// Whether the item's outline passes within the view's snap distance.
    bool passesNear(const CurveEdit& curve, const QPointF& point) const;

    /// Deselects every node but those of `spared`.
    void clearSelection(const CurveEdit* spared = nullptr);

    void setCusp();
    void setSharp();
    void setSmooth();
    void deleteSelected();
    void insertAtPoint(const QPointF& point);
    void cutAtPoint(const QPointF& point);
    void reverseNearest(const QPointF& point);

    void applyToCurves(const QString& name, const Operation& operation);
    /// Records the action, if there is one, and shows its outcome at once.
    void push(const UndoActionPtr& action);

private:
    CADView* m_view;
    std::vector<CurveEditPtr> m_items;
    bool m_showDirection = false;
};
