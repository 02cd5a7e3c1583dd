#pragma once

#include "scenegraph/Camera.h"
#include "scenegraph/DrawItem.h"

#include <optional>

namespace sg {

/// What a viewport is to show. None of it lives on the GPU, so it survives a change of graphics device.
struct RenderState {
    Camera camera;
    CornerColours background{{{0.12f, 0.12f, 0.12f, 1.0f},
                              {0.12f, 0.12f, 0.12f, 1.0f},
                              {0.18f, 0.18f, 0.2f, 1.0f},
                              {0.18f, 0.18f, 0.2f, 1.0f}}};

    // These two are for the coming frame only.
    DrawList items;
    std::optional<QVector3D> keyLight;
};

} // namespace sg
