// The environment as a backdrop, blurred by _LodLevel. Its levels grow ever rougher, so the square of the level keeps
// the lower settings crisp.
#include "fullscreen.glsl"

#ifdef FRAGMENT
#include "lighting.glsl"
uniform samplerCube _Tex;
uniform float _LodLevel;
uniform float _IsBackdrop;
uniform mat4 _CameraToWorld;
uniform mat4 _Projection;

void main() {
    vec2 offset = (uv * 2.0 - 1.0) / vec2(_Projection[0][0], _Projection[1][1]);
    // Leaning the backdrop back brings its horizon into the picture, although the camera mostly looks down.
    float lean = (asin(clamp(_CameraToWorld[2].y, -1.0, 1.0)) * 0.75 + 0.05) * _IsBackdrop;
    vec2 turned = mat2(cos(lean), sin(lean), -sin(lean), cos(lean)) * vec2(offset.y, -1.0);
    vec3 direction = mat3(_CameraToWorld) * vec3(offset.x, turned);
    result = vec4(Display(DecodeRadiance(textureLod(_Tex, direction, _LodLevel * _LodLevel * 0.25).rgb) * 0.6), 1.0);
}
#endif
