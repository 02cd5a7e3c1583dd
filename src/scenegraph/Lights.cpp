/*
 * Derives a key and a fill light from the camera's axes, so that both follow the view unless a
 * custom key is given.
 */
#include "scenegraph/Lights.h"

#include "scenegraph/Camera.h"

namespace sg {

Lights solidLights(const Camera& camera, const std::optional<QVector3D>& customKey)
{
    const QVector3D forward = camera.forward();
    const QVector3D right = levelRight(forward);
    const QVector3D up = QVector3D::normal(right, forward);
    const QVector3D key = unitOrUp(customKey.value_or(0.2f * forward + 0.3f * right + 0.8f * up));
    // The fill opposes the key in x and z: a key of (0, 0, 1) gives (0, 0.71, -0.71). Before
    // normalizing, y is at least 0.2 for a unit key, so the length is never 0.
    return {key, QVector3D(-0.5f * key.x(), 0.5f - 0.3f * key.y(), -0.5f * key.z()).normalized()};
}

Lights surfaceLights(const Camera& camera)
{
    const QVector3D towardsEye = unitOrUp(camera.position() - camera.target());
    const QVector3D right = levelRight(-towardsEye);
    const QVector3D up = unitOrUp(QVector3D::crossProduct(right, -towardsEye));
    return {unitOrUp(towardsEye + 0.35f * right + 0.55f * up), unitOrUp(towardsEye - 0.55f * right - 0.25f * up)};
}

} // namespace sg
