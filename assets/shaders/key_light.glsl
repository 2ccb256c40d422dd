// How the environment colours and dims the key light, from the side that it shines from: one texel, read back once for
// each environment and direction.
#include "fullscreen.glsl"

#ifdef FRAGMENT
#include "lighting.glsl"

void main() { result = vec4(EncodeRadiance(clamp(Irradiance(_ToLight) * 1.3, vec3(0.12), vec3(2.5))), 1.0); }
#endif
