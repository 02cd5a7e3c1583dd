/*
 * Keeps an eye, a target and an up vector, moves them by mouse input, and derives the view and
 * projection matrices from them. Panning and zooming turn pixels into world units through the
 * height visible at the target, so one piece of code serves both projections. The stored bounds
 * only place the clipping planes. Panning, zooming and fitting do nothing while the viewport is
 * under a pixel wide or high.
 */
#include "scenegraph/Camera.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace sg {
namespace {

constexpr float NoLength = 0.0001f;
constexpr float RadiansPerPixel = 0.005f;
// Just short of a quarter turn, so that the line of sight keeps a level part from which levelRight
// can take a direction.
constexpr float SteepestElevation = 1.553343f;
constexpr float ZoomPerNotch = 0.95f;
constexpr float WheelNotch = 120.0f;
constexpr float ClosestDistance = 0.01f;
constexpr float FitMargin = 1.02f;
constexpr float OrthographicStandOff = 10.0f;
/// Of the scene's diagonal, before and behind it.
constexpr float DepthMargin = 0.05f;

/// Half the length that a box of that size covers along a unit vector.
float halfSpread(const QVector3D& size, const QVector3D& axis)
{
    return (std::abs(size.x() * axis.x()) + std::abs(size.y() * axis.y()) + std::abs(size.z() * axis.z())) / 2.0f;
}

// An extent of next to nothing counts as 1, so that even a single point gets a view of some size.
float halfExtentOnScreen(const QVector3D& size, const QVector3D& axis)
{
    const float extent = halfSpread(size, axis);
    return extent < 0.001f ? 1.0f : extent;
}

} // namespace

QVector3D levelRight(const QVector3D& forward)
{
    const QVector3D right = QVector3D(forward.y(), -forward.x(), 0).normalized();
    return right.isNull() ? QVector3D(1, 0, 0) : right;
}

QVector3D unitOrUp(const QVector3D& vector)
{
    const float length = vector.length();
    return length > 1e-6f ? vector / length : QVector3D(0, 0, 1);
}

void Camera::setFov(float degrees)
{
    // Keeps the tangent of the half angle positive and finite, since fitToBox divides by it.
    m_fov = std::clamp(degrees, 1.0f, 170.0f);
}

void Camera::setViewportSize(float width, float height)
{
    m_width = width;
    m_height = height;
}

void Camera::setBounds(const QVector3D& min, const QVector3D& max)
{
    m_boundsMin = min;
    m_boundsMax = max;
    m_boundsValid = true;
}

float Camera::tanHalfFov() const
{
    return std::tan(qDegreesToRadians(m_fov) / 2.0f);
}

/// In world units, at the target.
float Camera::visibleHeight() const
{
    return m_projection == Orthographic ? m_orthographicHeight : 2.0f * distance() * tanHalfFov();
}

// The axes follow m_up, so they fit a rolled picture too. If m_up runs along the line of sight,
// the result is null.
QVector3D Camera::acrossScreen(float rightwards, float upwards) const
{
    const QVector3D right = QVector3D::normal(forward(), m_up);
    return rightwards * right + upwards * QVector3D::normal(right, forward());
}

void Camera::setViewDirection(const QVector3D& towardsEye)
{
    if (towardsEye.length() < NoLength)
        return;
    const QVector3D direction = towardsEye.normalized();
    m_eye = m_target + distance() * direction;
    // An up vector along the line of sight would leave the picture's turn undefined, so steep
    // directions take y instead: +y is at the top from above, -y from below.
    m_up = std::abs(direction.z()) > 0.9f ? QVector3D(0, std::copysign(1.0f, direction.z()), 0) : QVector3D(0, 0, 1);
}

float Camera::azimuth() const
{
    const QVector3D offset = m_eye - m_target;
    if (std::hypot(offset.x(), offset.y()) >= distance() * NoLength)
        return std::atan2(offset.y(), offset.x());
    // Straight above or below the target, only the way the picture is turned tells.
    QVector3D right = QVector3D::crossProduct(forward(), m_up);
    if (right.length() < NoLength)
        right = {offset.z() >= 0.0f ? -1.0f : 1.0f, 0, 0};
    // Inverts levelRight, which gives (-sin a, cos a) for an eye at azimuth a. From above with +y
    // at the top, right is (1, 0, 0) and the result -90 degrees, so an orbit brings the eye down
    // on the -y side.
    return std::atan2(-right.x(), right.y());
}

void Camera::orbit(float dx, float dy)
{
    const float radius = distance();
    if (radius < NoLength)
        return;
    const float present = std::asin(std::clamp((m_eye.z() - m_target.z()) / radius, -1.0f, 1.0f));
    const float elevation = std::clamp(present + RadiansPerPixel * dy, -SteepestElevation, SteepestElevation);
    // azimuth() reads the eye and the up vector, so it must run before either is replaced.
    const float around = azimuth() - RadiansPerPixel * dx;
    m_eye = m_target + radius * QVector3D(std::cos(elevation) * std::cos(around),
                                          std::cos(elevation) * std::sin(around), std::sin(elevation));
    m_up = QVector3D::normal(levelRight(forward()), forward());
}

void Camera::pan(float dx, float dy)
{
    if (!hasViewport())
        return;
    const QVector3D move = acrossScreen(-dx, dy) * (visibleHeight() / m_height);
    m_eye += move;
    m_target += move;
}

void Camera::zoomAt(float delta, float x, float y)
{
    if (!hasViewport())
        return;
    const float factor = std::clamp(std::pow(ZoomPerNotch, delta / WheelNotch), 0.01f, 10.0f);
    const QVector3D cursor = acrossScreen(x - m_width / 2.0f, m_height / 2.0f - y) / m_height;
    const float before = visibleHeight();
    if (m_projection == Orthographic)
        m_orthographicHeight *= factor;
    else
        m_eye = m_target - std::max(factor * distance(), ClosestDistance) * forward();

    // Makes up for the shift under the cursor. If the height goes from 3 to 2.85 with the cursor
    // 400 of 600 pixels right of the centre, the move is 0.1: the point 2.0 from the old centre is
    // 1.9 from the new one, the same place on the screen.
    const QVector3D move = cursor * (before - visibleHeight());
    m_eye += move;
    m_target += move;
}

void Camera::fitToBox(const QVector3D& min, const QVector3D& max)
{
    if (!hasViewport())
        return;
    setBounds(min, max);
    const QVector3D size = max - min;
    const QVector3D towardsEye = unitOrUp(m_eye - m_target);
    const QVector3D right = levelRight(-towardsEye);
    // The width counts in terms of the height: a box 4 wide and 1 high in a view of 800 by 600
    // needs max(2 * 0.75, 0.5) = 1.5, or 1.53 with the margin.
    const float halfHeight = FitMargin * std::max(halfExtentOnScreen(size, right) * m_height / m_width,
                                                  halfExtentOnScreen(size, QVector3D::normal(right, -towardsEye)));
    float standOff = halfHeight / tanHalfFov();
    if (m_projection == Orthographic) {
        m_orthographicHeight = 2.0f * halfHeight;
        standOff = halfSpread(size, towardsEye) + OrthographicStandOff;
    } else if (standOff < ClosestDistance) {
        standOff = 1.0f;
    }
    m_target = (min + max) / 2.0f;
    m_eye = m_target + standOff * towardsEye;
}

Camera::Planes Camera::nearFar() const
{
    if (!m_boundsValid || forward().isNull())
        return {0.01f, 1000.0f};
    const QVector3D size = m_boundsMax - m_boundsMin;
    const float centre = QVector3D::dotProduct((m_boundsMin + m_boundsMax) / 2.0f - m_eye, forward());
    // The nearest depth turns negative when the eye is inside the box or close to it. A cube of
    // side 2 seen straight on from 10 away gives about 8.83 and 11.17.
    const float reach = halfSpread(size, forward()) + std::max(0.01f, DepthMargin * size.length());
    return {centre - reach, centre + reach};
}

float Camera::perspectiveNear(float nearest) const
{
    return std::max({0.001f, nearest, 0.01f * distance()});
}

QMatrix4x4 Camera::viewMatrix() const
{
    QMatrix4x4 view;
    view.lookAt(m_eye, m_target, m_up);
    return view;
}

QMatrix4x4 Camera::projectionMatrix(float aspect) const
{
    const Planes planes = nearFar();
    QMatrix4x4 projection;
    if (m_projection == Perspective) {
        const float nearest = perspectiveNear(planes.nearest);
        // With the whole box behind the eye, the far plane would otherwise come before the near
        // one.
        projection.perspective(m_fov, aspect, nearest, std::max(nearest + 0.01f, planes.farthest));
    } else {
        // The range reaches equally far behind the eye, so an orthographic view also shows what
        // lies there.
        const float depth = std::max({std::abs(planes.nearest), std::abs(planes.farthest), 1.0f});
        const float half = m_orthographicHeight / 2.0f;
        projection.ortho(-half * aspect, half * aspect, -half, half, -depth, depth);
    }
    return projection;
}

} // namespace sg
