#version 440

// A grid of heights, lit from either side, with holes where it has no height.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 color;
layout(location = 2) in vec3 normal;

layout(location = 0) out vec3 vColor;
layout(location = 1) out vec3 vNormal;
layout(location = 2) out float vHeight;

layout(std140, binding = 0) uniform buf {
    mat4 mvp;
    mat4 model;
    vec4 keyLightDir;
    vec4 fillLightDir;
} ubuf;

void main()
{
    vColor = color;
    vNormal = (ubuf.model * vec4(normal, 0.0)).xyz;
    vHeight = position.z;
    gl_Position = ubuf.mvp * ubuf.model * vec4(position, 1.0);
}
