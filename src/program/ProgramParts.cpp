/*
 * Fills the table of functions through which the window reaches its panes, dialogs and file
 * commands. No pane is created here: the lambdas construct one when they are called, and return a
 * new one each time.
 */
#include "program/ProgramParts.h"

#include "app/VelmoraWindow.h"
#include "commands/job/designtab/DesignPane.h"
#include "commands/job/files/DesignFiles.h"
#include "commands/library/SelectToolDialog.h"
#include "commands/model/ModelPane.h"
#include "commands/simulate/SimulationWidget.h"
#include "commands/toolpath/tab/PostDialog.h"
#include "commands/toolpath/tab/ToolpathPane.h"

WindowParts programParts()
{
    WindowParts parts;
    parts.designTab = [](VelmoraWindow* window) { return new DesignPane(window); };
    parts.modelTab = [](VelmoraWindow* window) { return new ModelPane(window); };
    parts.simulationView = &SimulationWidget::createFor;
    parts.toolpathsTab = [](VelmoraWindow* window) { return new ToolpathPane(window); };
    // This entry is for managing tools, so whatever selectToolDialog() returns is dropped.
    parts.showToolDatabase = [](VelmoraWindow* window) { selectToolDialog(window, ToolDialogUse::Manage); };
    parts.choosePostProcessor = choosePostProcessor;
    parts.openFile = &DesignFiles::openFile;
    parts.importSvgText = &DesignFiles::importSvgText;
    parts.exportSvg = &DesignFiles::exportSvg;
    return parts;
}
