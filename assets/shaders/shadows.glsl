uniform mat4 _WorldToShadow;
uniform vec3 _Shadow;  // strength, a texel's width in the world, the blur's reach in the map

// Looks the shadow up a little off the surface, so that a face does not shadow itself.
vec3 ShadowPoint(vec3 world, vec3 normal) { return (_WorldToShadow * vec4(world + normal * _Shadow.y * 2.2, 1.0)).xyz; }

#ifndef VERTEX
uniform sampler2DShadow _ShadowMap;

float HardLight(vec3 point) { return texture(_ShadowMap, vec3(point.xy, min(point.z, 1.0))); }

// Nine filtered taps weighted as a tent, `reach` texels apart: the edge fades over some four texels, and its steps with
// it.
float SoftLight(vec3 point, float reach) {
    vec2 step_ = vec2(_Shadow.z * reach);
    float sum = 0.0;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            float weight = (2.0 - abs(float(i))) * (2.0 - abs(float(j)));
            sum += weight * HardLight(point + vec3(vec2(i, j) * step_, 0.0));
        }
    }
    return sum / 16.0;
}
#endif
