#version 440

layout(location = 0) in vec3 vWorld;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 mvp;
    vec4 keyLightDirection;
    vec4 fillLightDirection;
    vec4 surfaceLevels; // top, bottom, mean luma of the texture
    vec4 cameraData;    // the direction to the eye and 0, or the eye and 1
} ubuf;

layout(binding = 1) uniform sampler2D tex;

const float textureSize = 100.0;
const float ambientGrey = 0.39;
const vec3 aboveStock = vec3(0.7, 0.15, 0.15);

vec3 normalTowardsEye()
{
    vec3 face = cross(dFdx(vWorld), dFdy(vWorld));
    vec3 n = length(face) > 1e-8 ? normalize(face) : vec3(0.0, 0.0, 1.0);
    vec3 toEye = ubuf.cameraData.w < 0.5 ? ubuf.cameraData.xyz : ubuf.cameraData.xyz - vWorld;
    return dot(n, toEye) < 0.0 ? -n : n;
}

// At half its contrast, the grain does not compete with the shape.
vec3 softenedTexel()
{
    vec3 texel = texture(tex, vWorld.xy / textureSize).rgb;
    float luma = dot(texel, vec3(0.299, 0.587, 0.114));
    float meanLuma = ubuf.surfaceLevels.z;
    return meanLuma > 0.0 && luma > 0.0001 ? texel * mix(1.0, meanLuma / luma, 0.5) : texel;
}

void main()
{
    vec3 n = normalTowardsEye();
    float key = max(dot(n, ubuf.keyLightDirection.xyz), 0.0);
    float fill = max(dot(n, ubuf.fillLightDirection.xyz), 0.0);
    float light = clamp(0.8 * key + 0.2 * fill, 0.0, 1.0);

    // Depth and steepness both darken, so that a carving can be read from straight above.
    float top = ubuf.surfaceLevels.x;
    float depth = clamp((top - vWorld.z) / max(abs(top - ubuf.surfaceLevels.y), 0.0001), 0.0, 1.0);
    float intensity = (1.0 - 0.5 * depth) * clamp(0.5 + light, 0.0, 1.0) * mix(0.45, 1.0, n.z * n.z);
    float ambient = 0.03 * ambientGrey * (0.2 + 0.7 * light);

    vec3 material = softenedTexel();
    fragColor = vec4(ambient + (vWorld.z > top ? aboveStock : material) * intensity, 1.0);
}
