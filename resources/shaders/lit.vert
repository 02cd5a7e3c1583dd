#version 440

// Coloured triangles under a key light and a fill light.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 color;
layout(location = 2) in vec3 normal;

layout(location = 0) out vec3 vColor;
layout(location = 1) out vec3 vNormal;

layout(std140, binding = 0) uniform buf {
    mat4 mvp;
    vec4 keyLightDir;
    vec4 fillLightDir;
} ubuf;

void main()
{
    vColor = color;
    vNormal = normal;
    gl_Position = ubuf.mvp * vec4(position, 1.0);
}
