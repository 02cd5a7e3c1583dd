/*
 * Checks the camera by projecting points of one box to pixels and comparing them with positions
 * worked out by hand. `fitted` aims a camera and frames the box, and `pixelOf` takes a world point
 * through the camera's two matrices. The tests then pan, zoom or orbit that camera. Where they
 * loop over both projections, the same expectations hold for each.
 */
#include "scenegraph/Camera.h"

#include <doctest/doctest.h>

#include <cmath>

using doctest::Approx;
using sg::Camera;

namespace {

const QVector3D BoxMin(10, 20, -5);
const QVector3D BoxMax(210, 120, 5);

Camera fitted(Camera::Projection projection, const QVector3D& from)
{
    Camera camera;
    camera.setProjection(projection);
    camera.setViewDirection(from);
    camera.fitToBox(BoxMin, BoxMax);
    return camera;
}

/// In the default viewport of 800 by 600; z is the depth, between -1 and 1 unless it is clipped.
QVector3D pixelOf(const Camera& camera, const QVector3D& point)
{
    const QVector3D p = (camera.projectionMatrix(800.0f / 600.0f) * camera.viewMatrix()).map(point);
    // Clip space has y pointing up and pixels have it pointing down, so y is flipped: a p.y of 1
    // lands on row 0.
    return {(p.x() + 1) * 400, (1 - p.y()) * 300, p.z()};
}

} // namespace

TEST_CASE("a fitted box fills the view, follows a pan and stays under the cursor in a zoom")
{
    for (const auto projection : {Camera::Perspective, Camera::Orthographic}) {
        CAPTURE(projection);
        Camera camera = fitted(projection, {0, 0, 1});
        const QVector3D corner(210, 120, 0);
        const QVector3D before = pixelOf(camera, corner);
        // The box is 200 by 100 in a view of 4 to 3, so its width decides the scale. With the
        // margin of 1.02, its half width takes 400 / 1.02 = 392 pixels, which puts the corner at
        // 792.
        CHECK(before.x() == Approx(400 + 400 / 1.02));
        CHECK(before.y() == Approx(300 - 200 / 1.02));

        camera.pan(-30, 40);
        // The cursor is where the pan has taken the corner, so the zoom must leave the corner
        // there. A delta of 240 shrinks the visible width by 0.95 twice.
        camera.zoomAt(240, before.x() - 30, before.y() + 40);
        const QVector3D after = pixelOf(camera, corner);
        CHECK(after.x() == Approx(before.x() - 30));
        CHECK(after.y() == Approx(before.y() + 40));
        CHECK(after.x() - pixelOf(camera, {10, 120, 0}).x() == Approx(800 / 1.02 / 0.95 / 0.95));
    }
}

TEST_CASE("the clipping planes enclose the scene from any side")
{
    for (const auto projection : {Camera::Perspective, Camera::Orthographic}) {
        for (const QVector3D& from : {QVector3D(0, 0, -1), QVector3D(0, 1, 0), QVector3D(1, 1, 0.5)}) {
            const Camera camera = fitted(projection, from);
            CHECK(std::abs(pixelOf(camera, BoxMin).z()) < 1);
            CHECK(std::abs(pixelOf(camera, BoxMax).z()) < 1);
        }
    }
}

TEST_CASE("orbiting from the top view tips the scene without turning it, and stops short of the poles")
{
    Camera camera = fitted(Camera::Perspective, {0, 0, 1});
    camera.orbit(0, -100);
    CHECK(camera.forward().x() == Approx(0));
    CHECK(camera.forward().y() == Approx(std::sin(0.5)));
    camera.orbit(0, -1e6);
    // 1.553343 radians are 89 degrees. At the pole itself the view would be parallel to the z
    // axis, and up could no longer have a positive z.
    CHECK(camera.forward().z() == Approx(std::sin(1.553343)));
    CHECK(camera.up().z() > 0);
}

TEST_CASE("no amount of zooming takes the eye through the target")
{
    Camera camera = fitted(Camera::Perspective, {1, 0, 0});
    for (int i = 0; i < 5; ++i)
        camera.zoomAt(1e6, 400, 300);
    // Approx multiplies its epsilon by one plus the value, so this accepts about 0.001 either way.
    // The sign matters too: the eye is still on the side from which it looked.
    CHECK(camera.position().x() - camera.target().x() == Approx(0.01).epsilon(0.001));
}
