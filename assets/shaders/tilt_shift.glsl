// Passes 0 to 2 blur with ever more taps. Pass 3 lays a blur of a smaller size over the sharp picture.
#include "fullscreen.glsl"

#ifdef FRAGMENT
uniform float _BlurArea;
uniform float _BlurSize;
uniform sampler2D _Blurred;

// From 0 in focus to 1.
float Defocus() {
    vec2 p = uv * 2.0 - 1.0;
#ifdef IRIS
    p.x *= _MainTex_TexelSize.z / _MainTex_TexelSize.w;
    return min(dot(p, p) * _BlurArea * 0.3, 1.0);
#else
    return min(p.y * p.y * _BlurArea * 0.6, 1.0);
#endif
}

void main() {
#if PASS == 3
    result = mix(texture(_MainTex, uv), texture(_Blurred, uv), min(Defocus() * 6.0, 1.0));
#else
    const int kTaps = PASS == 0 ? 6 : PASS == 1 ? 14 : 36;
    vec2 radius = Defocus() * _BlurSize / 500.0 * vec2(_MainTex_TexelSize.w / _MainTex_TexelSize.z, 1.0);
    result = vec4(0.0);
    for (int i = 0; i < kTaps; ++i) {  // a sunflower's spiral covers the disc evenly
        float turn = float(i) * 2.39996;
        result += texture(_MainTex, uv + radius * vec2(cos(turn), sin(turn)) * sqrt((float(i) + 0.5) / float(kTaps)));
    }
    result /= float(kTaps);
#endif
}
#endif
