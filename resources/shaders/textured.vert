#version 440

// An unlit, tinted picture.

layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;

layout(location = 0) out vec2 vUv;

layout(std140, binding = 0) uniform buf {
    mat4 mvp;
    vec4 tint;
} ubuf;

void main()
{
    vUv = uv;
    gl_Position = ubuf.mvp * vec4(position, 1.0);
}
