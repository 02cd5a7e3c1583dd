#pragma once

#include "scenegraph/InputEvents.h"

namespace sg {
class Camera;
}

/// The mouse in the 3-D view: the left button orbits, or zooms with Shift or Ctrl; the right one pans; the wheel
/// zooms at the cursor.
class CameraInput {
public:
    void press(const sg::MouseEvent& event);
    void release() { m_mode = DragMode::None; }
    /// These two tell whether the camera moved.
    bool move(sg::Camera& camera, const sg::MouseEvent& event) const;
    bool wheel(sg::Camera& camera, const sg::WheelEvent& event);

private:
    enum class DragMode { Zoom, Pan, Orbit, None };

    DragMode m_mode = DragMode::None;
    int m_wheelRemainder = 0; ///< What has not yet added up to a notch.
};
