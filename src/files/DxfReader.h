#pragma once

// The reader of DXF drawings in text form. It never fails: whatever it has to say is in the drawing's messages.
// Any thread may call it.

#include "files/DxfDrawing.h"

#include <string_view>

DxfDrawing readDxf(const QString& path);
DxfDrawing readDxfText(std::string_view content);
