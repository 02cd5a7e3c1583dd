#pragma once

/// Names the application, which decides where its settings lie, and gives it its look: the Fusion style, a fixed light
/// palette whatever the desktop's.
void applyIdentityAndStyle();

/// Loads the user's fonts and the embedded ones, and sets the interface in Roboto.
void loadFonts();
