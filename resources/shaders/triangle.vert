#version 440

// Unlit vertex colours, for thin lines.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 color;

layout(location = 0) out vec3 vColor;

layout(std140, binding = 0) uniform buf {
    mat4 mvp;
} ubuf;

void main()
{
    vColor = color;
    gl_Position = ubuf.mvp * vec4(position, 1.0);
}
