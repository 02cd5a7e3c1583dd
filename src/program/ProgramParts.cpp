#include "program/ProgramParts.h"

WindowParts programParts()
{
    WindowParts parts;
    return parts;
}
