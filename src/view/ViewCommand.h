#pragma once

#include "view/CADMouseEvent.h"

enum class KeyAction { Press, Release };

/// The running command as the design view sees it. It is offered all input first; true consumes it.
class ViewCommand {
public:
    virtual ~ViewCommand() = default;

    virtual bool mouseEvent(CADMouseEvent&) { return false; }
    /// Asked before the three hooks below.
    virtual bool keyEvent(KeyAction, int /*key*/, Qt::KeyboardModifiers) { return false; }
    /// An arrow key; unless it is consumed, the view moves the selection by `offset`.
    virtual bool onNudge(const QPointF& /*offset*/) { return false; }
    virtual bool onEnterPressed() { return false; }
    virtual bool onEscapePressed() { return false; }
};
