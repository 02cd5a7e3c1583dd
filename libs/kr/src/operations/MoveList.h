#pragma once

// The form in which operations, linkers and the arc fitter pass moves around.

#include <memory>
#include <vector>

#include "machining/CMove.h"

/// In order of machining. A move never changes, so lists may share it.
using MoveList = std::vector<std::shared_ptr<CMove>>;
