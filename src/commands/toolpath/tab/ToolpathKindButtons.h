#pragma once

// The buttons that start a new toolpath of each kind.

class QGroupBox;
class VelmoraWindow;

QGroupBox* make2dToolpathButtons(VelmoraWindow* window);
QGroupBox* make3dToolpathButtons(VelmoraWindow* window);
