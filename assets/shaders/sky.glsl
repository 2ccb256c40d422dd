// The environment as a backdrop, blurred by _LodLevel, from 0, as sharp as the screen, to the level of its cubemap
// that mirrors the world as the roughest surface does. The first levels differ least, so the lower settings are
// spread over more of them.
#include "fullscreen.glsl"

#ifdef FRAGMENT
#include "lighting.glsl"
uniform samplerCube _Tex;       // the lit environment; _LodLevel runs to half its count of levels
uniform samplerCube _Backdrop;  // the environment as sharp as the screen, one level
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

    float blurriest = floor((floor(log2(float(textureSize(_Tex, 0).x)) + 0.01) + 1.0) * 0.5);
    float lod = kRoughest * pow(clamp(_LodLevel / max(blurriest, 1.0), 0.0, 1.0), 0.7);
    // Below the lit environment's first rough level, the sharp backdrop fades into it, as a level between two does.
    vec3 texel = lod < 1.0 ? textureLod(_Backdrop, direction, 0.0).rgb : vec3(0.0);
    if (lod > 0.0) texel = mix(texel, textureLod(_Tex, direction, max(lod, 1.0)).rgb, min(lod, 1.0));
    result = vec4(Display(DecodeRadiance(texel) * 0.6), 1.0);
}
#endif
