/*
 * Turns mouse events into camera moves. press() fixes the drag mode, move() acts on it until
 * release() clears it, and wheel() works independently of both, carrying partial notches from one
 * event to the next.
 */
#include "commands/simulate/CameraInput.h"

#include "scenegraph/Camera.h"

namespace {

constexpr int WheelNotch = 120;
// At this rate a vertical drag of 5 pixels equals one notch: 24 * 5 = 120.
constexpr float WheelUnitsPerPixel = 24.0f;

} // namespace

void CameraInput::press(const sg::MouseEvent& event)
{
    if (event.button == sg::MouseButton::Left)
        m_mode = event.shift || event.ctrl ? DragMode::Zoom : DragMode::Orbit;
    else
        m_mode = event.button == sg::MouseButton::Right ? DragMode::Pan : DragMode::None;
}

bool CameraInput::move(sg::Camera& camera, const sg::MouseEvent& event) const
{
    if (m_mode == DragMode::None || (event.dx == 0.0f && event.dy == 0.0f))
        return false;
    if (m_mode == DragMode::Zoom)
        camera.zoomAt(-WheelUnitsPerPixel * event.dy, camera.viewportWidth() / 2, camera.viewportHeight() / 2);
    else if (m_mode == DragMode::Pan)
        camera.pan(event.dx, event.dy);
    else
        camera.orbit(event.dx, event.dy);
    return true;
}

bool CameraInput::wheel(sg::Camera& camera, const sg::WheelEvent& event)
{
    // Three events of 50 make totals of 50, 100 and 150; only the third zooms, by 120, and 30
    // stays behind. The remainder keeps the sign of the total, so -150 zooms by -120 and leaves
    // -30.
    const int total = m_wheelRemainder + static_cast<int>(event.delta);
    m_wheelRemainder = total % WheelNotch;
    if (total == m_wheelRemainder)
        return false;
    camera.zoomAt(float(total - m_wheelRemainder), event.x, event.y);
    return true;
}
