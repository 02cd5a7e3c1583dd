#version 440

// Four corner colours, blended across the whole view.

layout(location = 0) in vec2 position;
layout(location = 1) in vec3 color;

layout(location = 0) out vec3 vColor;

void main()
{
    vColor = color;
    gl_Position = vec4(position, 0.999, 1.0);
}
