// A mirror ball.
#include "fullscreen.glsl"

#ifdef FRAGMENT
#include "lighting.glsl"
uniform samplerCube _Tex;

void main() {
    vec2 p = (uv * 2.0 - 1.0) * 1.03;
    vec3 normal = vec3(p * 0.8, -sqrt(max(1.0 - dot(p, p) * 0.64, 0.0)));
    vec3 seen = reflect(vec3(0, 0, 1), normal) * vec3(1, 1, -1);
    float inside = clamp((1.0 - length(p)) / fwidth(p.x), 0.0, 1.0);
    result = vec4(Display(DecodeRadiance(textureLod(_Tex, seen, 0.0).rgb) * 0.7), inside);
}
#endif
