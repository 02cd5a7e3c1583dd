#version 440

// Machined material. The mesh has positions only: normals and texture coordinates follow from them.

layout(location = 0) in vec3 position;

layout(location = 0) out vec3 vWorld;

layout(std140, binding = 0) uniform buf {
    mat4 mvp;
    vec4 keyLightDirection;
    vec4 fillLightDirection;
    vec4 surfaceLevels; // top, bottom, mean luma of the texture
    vec4 cameraData;    // the direction to the eye and 0, or the eye and 1
} ubuf;

void main()
{
    vWorld = position;
    gl_Position = ubuf.mvp * vec4(position, 1.0);
}
