#pragma once

class VelmoraWindow;

/// Shows the program's version, its build date and the graphics back end in use.
void showAboutBox(VelmoraWindow& window);
