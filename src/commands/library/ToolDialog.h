#pragma once

#include "toolpaths/vlTool.h"

#include <memory>

class QWidget;

/// Runs the "Edit Tool" dialog. True when it was accepted, and the tool has taken its values.
bool editTool(QWidget* parent, const std::shared_ptr<vlTool>& tool);

/// Runs that dialog on a tool with the starting values of its type. Null when it is cancelled.
std::shared_ptr<vlTool> newTool(QWidget* parent, vlTool::Type type, bool metric);
