#pragma once

#include "elements/DocElementEx.h"
#include "view/BoundsItem.h"
#include "view/DragTarget.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class CADDoc;

/// What the left button does in the design view when no command takes it: a click or a band selects, and while
/// editing is on, a drag moves the selection or resizes it by its handles.
class SelectionTool : public QObject {
    Q_OBJECT

public:
    explicit SelectionTool(CADView* view);

    void setEditing(bool editing);
    bool isDragging() const { return m_drag != nullptr; }

    void mouseEvent(CADMouseEvent& event);
    /// Tells the tool of an event that someone else consumed.
    void yield(const CADMouseEvent& event);
    /// Gives up a press or a drag, and puts back what it changed.
    void abort();

private:
    void follow(CADMouseEvent& event);
    void release(CADMouseEvent& event);
    void click(const CADMouseEvent& event);
    void doubleClick(const CADMouseEvent& event);

    DragTargetPtr beginDrag(const CADMouseEvent& press);
    DragTargetPtr beginMove(const CADMouseEvent& press, const DocElementExPtr& grabbed);
    DragTargetPtr beginResize(const BoundsItem::Handle& handle);
    DragTargetPtr beginBand(const CADMouseEvent& press);

    DocElementExPtr elementUnder(const CADMouseEvent& event) const;
    std::optional<BoundsItem::Handle> handleUnder(const CADMouseEvent& event) const;
    void showHandles();

    CADView* m_view;
    CADDoc* m_doc;
    std::unique_ptr<BoundsItem> m_handles;
    QTimer m_handleUpdate;
    std::optional<CADMouseEvent> m_press;
    DragTargetPtr m_drag;
    bool m_editing = true;
};
