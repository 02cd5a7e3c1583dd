#pragma once

#include "view/ViewCommand.h"

#include <functional>

/// Takes the design view's input after the running command and before the view itself; true consumes it.
/// A handler that is destroyed leaves its view.
class CADEventHandler {
public:
    CADEventHandler() = default;
    CADEventHandler(const CADEventHandler&) = delete;
    CADEventHandler& operator=(const CADEventHandler&) = delete;
    virtual ~CADEventHandler();

    virtual bool handleMouseEvent(CADMouseEvent&) { return false; }
    virtual bool handleKeyEvent(KeyAction, int /*key*/, Qt::KeyboardModifiers) { return false; }
    /// The view was given another handler, or none.
    virtual void onRemoved() {}

private:
    friend class CADView;
    CADView* m_handledView = nullptr;
};

/// A handler made of functions, any of which may be empty.
class CADEventHandlerCallback final : public CADEventHandler {
public:
    bool handleMouseEvent(CADMouseEvent& event) override { return mouseHandler && mouseHandler(event); }
    bool handleKeyEvent(KeyAction action, int key, Qt::KeyboardModifiers modifiers) override
    {
        return keyHandler && keyHandler(action, key, modifiers);
    }

    std::function<bool(CADMouseEvent&)> mouseHandler;
    std::function<bool(KeyAction, int, Qt::KeyboardModifiers)> keyHandler;
};
