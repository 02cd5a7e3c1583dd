#pragma once

// Showing the relief in the window's 3-D view.

class QPushButton;
class VelmoraWindow;

/// Switches to the relief in the 3-D view, or back to the design view.
void showModel(VelmoraWindow* window, bool show);
/// The same, but shown in cherry wood and fitted to the view.
void presentModel(VelmoraWindow* window, bool show);

/// Keeps the button reading "Show 3D" or "Hide 3D", whichever applies.
void captionShow3dButton(QPushButton* button, VelmoraWindow* window);
