/*
 * Runs the tool window modally and reads its current tool only after acceptance; a current row
 * that is not a tool also gives null.
 */
#include "commands/library/SelectToolDialog.h"

#include "app/VelmoraApp.h"
#include "commands/library/SpeedFeedDialog.h"

std::shared_ptr<vlTool> selectToolDialog(QWidget* parent, ToolDialogUse use)
{
    SpeedFeedDialog dialog(parent, use);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;

    const std::shared_ptr<vlTool> tool = dialog.currentTool();
    if (tool)
        VelmoraApp::instance()->setLastTool(*tool);
    return tool;
}
