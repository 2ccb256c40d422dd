// The light that falls on a matte surface, taken over the six ways it may face: one texel, read back once for each
// environment.
#include "fullscreen.glsl"

#ifdef FRAGMENT
#include "lighting.glsl"

void main() {
    vec3 sum = Irradiance(vec3(1, 0, 0)) + Irradiance(vec3(-1, 0, 0)) + Irradiance(vec3(0, 1, 0)) +
               Irradiance(vec3(0, -1, 0)) + Irradiance(vec3(0, 0, 1)) + Irradiance(vec3(0, 0, -1));
    result = vec4(EncodeRadiance(sum / 6.0), 1.0);
}
#endif
