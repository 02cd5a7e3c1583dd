#pragma once

#include <QString>

class vlTool;

/// The tool's geometry and cutting parameters as rich text, in the tool's own display units.
QString toolInformationHtml(const vlTool& tool);
