#version 440

layout(location = 0) in vec3 vColor;
layout(location = 1) in vec3 vNormal;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 mvp;
    vec4 keyLightDir;
    vec4 fillLightDir;
} ubuf;

void main()
{
    vec3 n = normalize(vNormal);
    float key = max(dot(n, ubuf.keyLightDir.xyz), 0.0);
    float fill = max(dot(n, ubuf.fillLightDir.xyz), 0.0);
    fragColor = vec4(vColor * (0.15 + 0.65 * key + 0.3 * fill), 1.0);
}
