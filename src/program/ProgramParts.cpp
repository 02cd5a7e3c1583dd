#include "program/ProgramParts.h"

#include "commands/job/designtab/DesignPane.h"

WindowParts programParts()
{
    WindowParts parts;
    parts.designTab = [](VelmoraWindow* window) { return new DesignPane(window); };
    return parts;
}
