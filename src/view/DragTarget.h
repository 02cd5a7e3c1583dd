#pragma once

#include "view/CADMouseEvent.h"

#include <functional>
#include <memory>

/// What follows the pointer during a drag.
class DragTarget {
public:
    virtual ~DragTarget() = default;

    virtual void move(CADMouseEvent& event) = 0;
    virtual void end(CADMouseEvent& event) = 0;
    /// Takes the place of end() when the drag is given up: puts back what move() changed.
    virtual void abort() {}
};

/// Null stands for "no drag".
using DragTargetPtr = std::shared_ptr<DragTarget>;
using DragHandler = std::function<void(CADMouseEvent&)>;

DragTargetPtr make_drag_target(DragHandler move, DragHandler end = {}, std::function<void()> abort = {});
