#pragma once

#include <memory>

class QWidget;
class vlTool;

/// What the "Select Tool" dialog is opened for.
enum class ToolDialogUse {
    Manage, ///< Tools and libraries are edited; "Select" and double clicks choose nothing.
    Choose,
};

/// Shows the tool database, where tools and libraries can also be edited. Returns the tool that
/// was current when the dialog was accepted, and remembers it as the last tool; null otherwise.
/// The tool is the library's own object: copy it before changing it.
std::shared_ptr<vlTool> selectToolDialog(QWidget* parent, ToolDialogUse use);
