#pragma once

#include <QMatrix4x4>
#include <QVector3D>

namespace sg {

/// Looks from an eye at a target, in a world where z is up. Mouse distances and positions are in logical pixels.
class Camera {
public:
    enum Projection { Perspective = 0, Orthographic = 1 };

    struct Planes {
        float nearest;
        float farthest;
    };

    Projection projection() const { return m_projection; }
    void setProjection(Projection projection) { m_projection = projection; }
    /// The vertical field of view, in degrees.
    float fov() const { return m_fov; }
    void setFov(float degrees);
    QVector3D position() const { return m_eye; }
    QVector3D target() const { return m_target; }
    void setTarget(const QVector3D& target) { m_target = target; }
    QVector3D up() const { return m_up; }
    void setUp(const QVector3D& up) { m_up = up; }
    QVector3D forward() const { return (m_target - m_eye).normalized(); }

    float viewportWidth() const { return m_width; }
    float viewportHeight() const { return m_height; }
    void setViewportSize(float width, float height);
    /// Tells what the clipping planes must enclose. The camera does not move.
    void setBounds(const QVector3D& min, const QVector3D& max);

    /// Puts the eye on that side of the target, at the same distance.
    void setViewDirection(const QVector3D& towardsEye);
    void orbit(float dx, float dy);
    void pan(float dx, float dy);
    /// `delta` is in wheel units, 120 to a notch. What lies at (x, y) in the target's plane stays there.
    void zoomAt(float delta, float x, float y);
    /// Fills the view with the box, seen from the present direction.
    void fitToBox(const QVector3D& min, const QVector3D& max);

    Planes nearFar() const;
    /// Keeps the near plane of a perspective far enough from the eye for the depth buffer.
    float perspectiveNear(float nearest) const;
    QMatrix4x4 viewMatrix() const;
    QMatrix4x4 projectionMatrix(float aspect) const;

private:
    float distance() const { return (m_target - m_eye).length(); }
    bool hasViewport() const { return m_width >= 1.0f && m_height >= 1.0f; }
    float tanHalfFov() const;
    float visibleHeight() const;
    float azimuth() const;
    QVector3D acrossScreen(float rightwards, float upwards) const;

    Projection m_projection = Orthographic;
    float m_fov = 45.0f;
    QVector3D m_eye{3, 3, 3};
    QVector3D m_target{0, 0, 0};
    QVector3D m_up{0, 0, 1};
    bool m_boundsValid = false;
    QVector3D m_boundsMin{-1, -1, -1};
    QVector3D m_boundsMax{1, 1, 1};
    float m_width = 800.0f;
    float m_height = 600.0f;
    float m_orthographicHeight = 3.0f;
};

/// The right-hand direction of one who looks along `forward` without rolling; +x when looking straight up or down.
QVector3D levelRight(const QVector3D& forward);
/// `vector` at length 1, or +z when it has no direction.
QVector3D unitOrUp(const QVector3D& vector);

} // namespace sg
