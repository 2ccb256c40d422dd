// Paints a finish's tiling maps: pass 0 the metallic (red) and gloss (alpha) map, pass 1 the normal map.
#include "fullscreen.glsl"

#ifdef FRAGMENT
uniform vec2 _Grain;
uniform float _Relief;

vec2 Corner(vec2 cell, vec2 count) {
    vec3 p = fract(mod(cell, count).xyx * vec3(0.1031, 0.1030, 0.0973) + 0.37);
    p += dot(p, p.yzx + 33.33);
    return fract((p.xx + p.yz) * p.zy) - 0.5;
}

// Two independent noises that wrap around.
vec2 Waves(vec2 count) {
    vec2 cell = floor(uv * count);
    vec2 f = smoothstep(0.0, 1.0, uv * count - cell);
    return mix(mix(Corner(cell, count), Corner(cell + vec2(1, 0), count), f.x),
               mix(Corner(cell + vec2(0, 1), count), Corner(cell + vec2(1, 1), count), f.x), f.y);
}

void main() {
    vec2 waves = (Waves(_Grain) * 0.8 + Waves(_Grain * 2.0) * 0.2) * _Relief;
#if PASS == 0
    result = vec4(vec3(0.97 + waves.x * 0.06), 0.98 + waves.y * 0.04);
#else
    result = vec4(0.5 + waves, 1.0, 1.0);
#endif
}
#endif
