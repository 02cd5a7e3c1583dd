#pragma once

// Input as a viewport hands it to its hooks. Positions are in the widget's logical pixels.

namespace sg {

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 3 };

struct MouseEvent {
    float x = 0.0f;
    float y = 0.0f;
    float dx = 0.0f; ///< since the last press or move; 0 in a press or release
    float dy = 0.0f;
    MouseButton button = MouseButton::None; ///< A move names none.
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct WheelEvent {
    float x = 0.0f;
    float y = 0.0f;
    float delta = 0.0f; ///< 120 to a notch
};

struct KeyEvent {
    int key = 0; ///< a Qt::Key
    bool pressed = false;
};

} // namespace sg
