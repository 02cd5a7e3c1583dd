#pragma once

// The uniform blocks of the programs in resources/shaders, laid out by the std140 rules.

#include <QMatrix4x4>
#include <QVector4D>

#include <algorithm>

namespace sg {

/// Just the sixteen numbers, column after column.
struct Mat4 {
    Mat4(const QMatrix4x4& matrix) { std::copy_n(matrix.constData(), 16, values); }

    float values[16];
};

struct LitUniforms {
    Mat4 mvp;
    QVector4D keyLightDir;
    QVector4D fillLightDir;
};

struct SurfaceUniforms {
    Mat4 mvp;
    QVector4D keyLightDirection;
    QVector4D fillLightDirection;
    QVector4D surfaceLevels; ///< top, bottom, the texture's mean luma
    QVector4D cameraData;    ///< the direction to the eye and 0, or in perspective the eye and 1
};

struct HeightMapUniforms {
    Mat4 mvp;
    Mat4 model;
    QVector4D keyLightDir;
    QVector4D fillLightDir;
};

struct FatLineUniforms {
    Mat4 mvp;
    QVector4D viewport; ///< width and height in pixels
};

struct LineStyleUniforms {
    float lineWidth;
    float dashLength;
    float padding[2];
    QVector4D color;
};

struct TexturedUniforms {
    Mat4 mvp;
    QVector4D tint;
};

static_assert(sizeof(SurfaceUniforms) == 128 && sizeof(LineStyleUniforms) == 32);

} // namespace sg
