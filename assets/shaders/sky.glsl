// The environment as a backdrop, blurred by _LodLevel.
#include "fullscreen.glsl"

#ifdef FRAGMENT
#include "lighting.glsl"
uniform samplerCube _Tex;
uniform float _LodLevel;
uniform mat4 _CameraToWorld;
uniform mat4 _Projection;

void main() {
    vec2 offset = (uv * 2.0 - 1.0) / vec2(_Projection[0][0], _Projection[1][1]);
    vec3 direction = mat3(_CameraToWorld) * vec3(offset, -1.0);
    result = vec4(Display(DecodeRadiance(textureLod(_Tex, direction, _LodLevel).rgb) * 0.6), 1.0);
}
#endif
