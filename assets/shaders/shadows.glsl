uniform mat4 _WorldToShadow;
uniform vec3 _Shadow;  // strength, a texel's width in the world, the blur's reach in the map

#ifdef VERTEX
// Looks the shadow up a little off the surface, so that a face does not shadow itself.
vec3 ShadowPoint(vec3 world, vec3 normal) { return (_WorldToShadow * vec4(world + normal * _Shadow.y * 2.2, 1.0)).xyz; }
#else
uniform sampler2DShadow _ShadowMap;

float HardLight(vec3 point) { return texture(_ShadowMap, vec3(point.xy, min(point.z, 1.0))); }

// Four filtered taps on a turned square.
float SoftLight(vec3 point, float reach) {
    vec3 a = vec3(vec2(1.0, 0.4) * _Shadow.z * reach, 0.0);
    vec3 b = vec3(-a.y, a.x, 0.0);
    return 0.25 * (HardLight(point + a) + HardLight(point - a) + HardLight(point + b) + HardLight(point - b));
}
#endif
