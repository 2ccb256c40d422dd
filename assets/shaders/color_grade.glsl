// Looks each colour up in a row of slices. Pass 0 reads the nearest slice, pass 1 blends two.
#include "fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _Lut;
uniform float _Blend;

vec3 Look(vec2 redGreen, float slice, float side) {
    return texture(_Lut, (redGreen + 0.5 + vec2(slice * side, 0.0)) / vec2(side * side, side)).rgb;
}

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    float side = float(textureSize(_Lut, 0).y);
    vec3 cell = color * (side - 1.0);
#if PASS == 0
    vec3 graded = Look(cell.rg, round(cell.b), side);
#else
    vec3 graded = mix(Look(cell.rg, floor(cell.b), side), Look(cell.rg, ceil(cell.b), side), fract(cell.b));
#endif
    result = vec4(mix(graded, color, _Blend), 1.0);
}
#endif
