// The finishes. Their maps are projected along each facet's main axis, so meshes need no texture coordinates.
// LOD 600 reads the maps and softens the shadow; LOD 200 does neither.
#include "lighting.glsl"
#include "shadows.glsl"

uniform vec4 _Color;  // linear
uniform float _Metallic;
uniform float _Glossiness;

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToClip;
uniform mat4 _CameraToWorld;
out vec3 toEye;
out vec3 warp;
out vec3 shadowPoint;
flat out vec3 facet;

void main() {
    vec4 world = _ObjectToWorld * vec4(position, 1.0);
    facet = normalize(mat3(_ObjectToWorld) * normal);
    toEye = _CameraToWorld[3].xyz - world.xyz;
    // A flat facet would mirror one even patch of a distant room. This sweeps the reflection across it, as near lights do.
    warp = 0.24 * sin(world.yzx * 1.1 + world.zxy * 0.6);
    shadowPoint = ShadowPoint(world.xyz, facet);
    gl_Position = _WorldToClip * world;
}
#else
in vec3 toEye;
in vec3 warp;
in vec3 shadowPoint;
flat in vec3 facet;
uniform mat4 _CameraToWorld;
uniform sampler2D _MetallicGlossMap;
uniform sampler2D _BumpMap;
out vec4 result;

void main() {
    vec3 n = facet;
    float metallic = _Metallic;
    float roughness = 1.0 - _Glossiness;
#if LOD >= 600
    vec3 lean = abs(n);
    vec3 across = lean.x > max(lean.y, lean.z) ? vec3(0, 0, 1) : vec3(1, 0, 0);
    vec3 along = lean.y >= max(lean.x, lean.z) ? vec3(0, 0, 1) : vec3(0, 1, 0);
    vec3 world = _CameraToWorld[3].xyz - toEye;
    vec2 uv = vec2(dot(world, across), dot(world, along)) * 0.5;
    vec2 slope = texture(_BumpMap, uv).xy - 0.5;
    vec4 surface = texture(_MetallicGlossMap, uv);
    n = normalize(n + (across * slope.x + along * slope.y) * 0.1);
    metallic *= surface.r;
    roughness = 1.0 - _Glossiness * surface.a;
    float sun = SoftLight(shadowPoint, 0.9);
#else
    float sun = HardLight(shadowPoint);
#endif

    vec3 v = normalize(toEye);
    vec3 mirrored = reflect(-v, n) + warp;
#ifdef FLIP_REFLECTION
    mirrored.y = -mirrored.y;  // seen from below the ground, upright facets keep the shine that they have from above
#endif
    float facing = max(dot(n, _ToLight), 0.0);
    float shade = 1.0 - _Shadow.x * (1.0 - sun * min(facing * 6.0, 1.0));

    float grazing = 1.0 - max(dot(n, v), 0.0);
    grazing *= grazing;
    vec3 specular = mix(vec3(0.05), _Color.rgb, metallic);
    specular += (1.0 - specular) * grazing * grazing * (1.0 - roughness) * 0.6;
    // Metal keeps a little diffuse light, so that no facet goes black against a dark surrounding.
    vec3 diffuse = _Color.rgb * (1.0 - 0.91 * metallic);

    float spread = roughness * roughness + 0.02;
    float off = dot(n, normalize(v + _ToLight));
    float lobe = spread / (off * off * (spread * spread - 1.0) + 1.0);
    vec3 direct = _LightColor * facing * (diffuse * shade + specular * min(lobe * lobe * 0.12, 2.5) * sun);

    vec3 reflected = EnvironmentLight(mirrored, floor(roughness * kEnvironmentMips + 1.9));
    vec3 ambient = EnvironmentLight(n, kEnvironmentMips - 1.0);
    result = vec4(Display(direct + (reflected * specular * 1.15 + ambient * diffuse * 0.6) * (0.4 + 0.6 * shade)), 1.0);
}
#endif
