#pragma once

// The lights move with the camera, so that whatever is looked at is lit.

#include <QVector3D>

#include <optional>

namespace sg {

class Camera;

/// Unit vectors from the scene towards the lights.
struct Lights {
    QVector3D key;
    QVector3D fill;
};

/// For triangles and height maps.
Lights solidLights(const Camera& camera, const std::optional<QVector3D>& customKey);
Lights surfaceLights(const Camera& camera);

} // namespace sg
