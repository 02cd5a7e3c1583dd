#version 440

// Widens a segment to a strip on the screen. The sign of `side` is the edge; 1 is the start, 2 the end.

layout(location = 0) in vec3 posA;
layout(location = 1) in vec3 posB;
layout(location = 2) in float side;
layout(location = 3) in float dist;

layout(location = 0) out float vEdge;
layout(location = 1) out float vDashDistance;
layout(location = 2) out vec3 vColor;

layout(std140, binding = 0) uniform shared_buf {
    mat4 mvp;
    vec2 viewport;
} view;

layout(std140, binding = 1) uniform node_buf {
    float lineWidth;
    float dashLength;
    vec4 color;
} node;

vec2 onScreen(vec4 clip)
{
    return clip.xy / (abs(clip.w) > 0.0001 ? clip.w : 0.0001) * view.viewport * 0.5;
}

void main()
{
    vec4 clipA = view.mvp * vec4(posA, 1.0);
    vec4 clipB = view.mvp * vec4(posB, 1.0);
    vec2 along = onScreen(clipB) - onScreen(clipA);
    float screenLength = length(along);
    vec2 across = screenLength > 0.001 ? vec2(-along.y, along.x) / screenLength : vec2(1.0, 0.0);

    // The strip is wider than the line, to leave room for its soft edge.
    float offset = (side > 0.0 ? 0.5 : -0.5) * (node.lineWidth + 1.5);
    vec4 clip = abs(side) > 1.5 ? clipB : clipA;
    clip.xy += across * offset / (view.viewport * 0.5) * clip.w;

    float worldLength = distance(posA, posB);
    vEdge = offset / max(node.lineWidth * 0.5, 0.001);
    vDashDistance = worldLength > 0.0001 ? dist * screenLength / worldLength : dist;
    vColor = node.color.rgb;
    gl_Position = clip;
}
