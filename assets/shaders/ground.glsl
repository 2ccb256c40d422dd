// The floor: a pool of light with a grid, fading into the background colour. Pass 1 also receives the shadow.
#include "lighting.glsl"
#include "shadows.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToClip;
out vec2 place;
out vec3 shadowPoint;
out vec4 clip;

void main() {
    vec4 world = _ObjectToWorld * vec4(position, 1.0);
    place = world.xz;
    shadowPoint = ShadowPoint(world.xyz, vec3(0.0, 0.3, 0.0));
    gl_Position = clip = _WorldToClip * world;
}
#else
in vec2 place;
in vec3 shadowPoint;
in vec4 clip;
uniform vec4 _Color;  // the background's, as displayed
uniform float _LineWidth;  // pixels
uniform float _GridRadius;
uniform float _GridFadeBorder;
uniform sampler2D _ReflectionTex;  // alpha is 0 where nothing is mirrored
uniform float _ReflectionStrength;
out vec4 result;

float GridLines() {
    vec2 pixel = fwidth(place);
    vec2 gap = abs(fract(place) - 0.5) / pixel;  // shapes snap to whole units, so the lines run between them
    // Lines fade out before they crowd closely enough to shimmer.
    vec2 line = clamp(_LineWidth * 0.85 - gap, 0.0, 1.0) * clamp(1.15 - pixel * 5.0, 0.0, 1.0);
    return max(line.x, line.y);
}

void main() {
    float pool = smoothstep(0.0, _GridFadeBorder, _GridRadius - length(place));
    vec3 contrast = vec3(_Color.g < 0.5 ? 1.0 : 0.0);
    vec3 color = mix(_Color.rgb, vec3(0.93, 0.96, 1.0), 0.14 * pool);
    color = mix(color, contrast, 0.12 * pool * GridLines());
#if PASS == 1
    color *= 1.0 - _Shadow.x * min(pool * 2.0, 1.0) * (1.0 - SoftLight(shadowPoint, 1.6));
#endif
#ifdef MIRROR
    // Four filtered taps, a tent over three texels, take the steps off the reflection's edges, which are not
    // multisampled: a floor's reflection is a little soft anyway. The reflection takes its colour from mixing it in as
    // light and only then showing it, as a camera sees a floor: the tone curve whitens a bright gold face, and mixed as
    // shown, its dimmer reflection would be that white dimmed rather than gold. Dimmed as light, though, the reflection
    // falls into the tone curve's dark end, which deepens every step between neighbouring faces, so that the joints
    // seen from below, the handle and the faces seen edge-on read as cracks; mixed as shown, the thin faces fade into
    // their neighbours. So its brightness lies between the two, nearer the mix as shown.
    vec2 at = clip.xy / clip.w * 0.5 + 0.5;
    vec2 reach = 0.5 / vec2(textureSize(_ReflectionTex, 0));
    vec4 mirrored = (texture(_ReflectionTex, at - reach) + texture(_ReflectionTex, at + reach) +
                     texture(_ReflectionTex, at + vec2(reach.x, -reach.y)) + texture(_ReflectionTex, at + vec2(-reach.x, reach.y))) *
                    0.25;
    float share = _ReflectionStrength * 0.6 * pool * mirrored.a;
    if (share > 0.0) {
        vec3 shown = mirrored.rgb / mirrored.a;
        vec3 asLight = Display(mix(Undisplay(color), Undisplay(shown), share));
        vec3 asShown = mix(color, shown, share);
        float brightness = max(max(asLight.r, asLight.g), asLight.b);
        float wanted = mix(max(max(asShown.r, asShown.g), asShown.b), brightness, 0.3);
        color = asLight * (wanted / max(brightness, 1e-4));
    }
#endif
    result = vec4(color, 1.0);
}
#endif
