#include "fullscreen.glsl"

#ifdef FRAGMENT
uniform float _Intensity;
uniform vec4 _Color;

void main() {
    vec2 p = uv * 2.0 - 1.0;
    float reach = dot(p, p);
    result = vec4(mix(_Color.rgb, texture(_MainTex, uv).rgb, exp(-_Intensity * reach * (1.0 + reach))), 1.0);
}
#endif
