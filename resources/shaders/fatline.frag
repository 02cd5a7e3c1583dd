#version 440

layout(location = 0) in float vEdge;
layout(location = 1) in float vDashDistance;
layout(location = 2) in vec3 vColor;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 1) uniform node_buf {
    float lineWidth;
    float dashLength;
    vec4 color;
} node;

void main()
{
    float alpha = 1.0 - smoothstep(0.85, 1.0, abs(vEdge));
    if (node.dashLength > 0.0) {
        float intoPeriod = mod(vDashDistance, 2.0 * node.dashLength);
        alpha *= 1.0 - smoothstep(node.dashLength - 0.5, node.dashLength + 0.5, intoPeriod);
    }
    if (alpha < 0.004)
        discard;
    fragColor = vec4(vColor, alpha);
}
