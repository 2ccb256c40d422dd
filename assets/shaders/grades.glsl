// The colour grades. Pass 0 paints one's lookup texture, pass 1 a small landscape in it for its button.
#include "fullscreen.glsl"

#ifdef FRAGMENT
uniform float _Grade;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 Saturate(vec3 c, float amount) { return mix(vec3(Luma(c)), c, amount); }
vec3 Contrast(vec3 c, float amount) { return mix(c, smoothstep(0.0, 1.0, c), amount); }
vec3 Tone(vec3 c, vec3 shadows, vec3 highlights) { return c + mix(shadows, highlights, Luma(c)); }

vec3 Graded(vec3 c) {
    switch (int(_Grade)) {
        case 1: return Contrast(Saturate(c, 1.45), 0.35) + 0.015;
        case 2: return Tone(c, vec3(0.06, 0.015, -0.03), vec3(0.09, 0.0, -0.14));
        case 3: return Tone(Saturate(c, 0.85), vec3(-0.03, 0.01, 0.09), vec3(-0.13, -0.01, 0.1));
        case 4: return Tone(Contrast(c, 0.4), vec3(-0.06, 0.06, 0.1), vec3(0.12, -0.02, -0.14));
        case 5: return mix(vec3(0.17, 0.14, 0.18), vec3(0.95, 0.93, 0.87), Saturate(c, 0.6));
        case 6: return pow(vec3(Luma(c)), vec3(0.76, 0.98, 1.35));
        case 7: return Contrast(vec3(Luma(c)), 0.75);
    }
    return c;
}

float Inside(float depth) { return clamp(depth * 128.0 + 0.5, 0.0, 1.0); }

vec3 Landscape() {
    vec3 color = mix(vec3(0.93, 0.8, 0.68), vec3(0.3, 0.5, 0.8), smoothstep(0.35, 0.95, uv.y));
    color = mix(color, vec3(0.95, 0.72, 0.24), Inside(0.13 - distance(uv, vec2(0.64, 0.66))));
    color = mix(color, vec3(0.36, 0.4, 0.55), Inside(0.6 - abs(uv.x - 0.33) * 0.8 - uv.y));
    return mix(color, vec3(0.2, 0.4, 0.24), Inside(0.27 - 0.07 * sin(uv.x * 5.0) - uv.y));
}

void main() {
#if PASS == 0
    vec2 texel = floor(gl_FragCoord.xy);
    result = vec4(Graded(vec3(mod(texel.x, 16.0), texel.y, floor(texel.x / 16.0)) / 15.0), 1.0);
#else
    result = vec4(Graded(Landscape()), Inside(0.485 - distance(uv, vec2(0.5))));
#endif
}
#endif
