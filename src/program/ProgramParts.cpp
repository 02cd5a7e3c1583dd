#include "program/ProgramParts.h"

#include "commands/job/designtab/DesignPane.h"
#include "commands/simulate/SimulationWidget.h"

WindowParts programParts()
{
    WindowParts parts;
    parts.designTab = [](VelmoraWindow* window) { return new DesignPane(window); };
    parts.simulationView = &SimulationWidget::createFor;
    return parts;
}
