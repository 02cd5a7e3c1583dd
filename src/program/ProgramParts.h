#pragma once

#include "app/WindowParts.h"

/// Everything that the command folders contribute to the window: the one place where the program is put together.
WindowParts programParts();
