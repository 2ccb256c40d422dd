// Horizon-based ambient occlusion. Passes 0 to 4 find it at each quality, 5 to 12 blur it across and up at each width,
// and 13 to 19 show it. Its texture holds the bled colour in rgb and the visibility in alpha.
#include "fullscreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _CameraDepthTexture;
uniform mat4 _Projection;

// In view space, like all points here.
float DepthAt(vec2 at) {
    float depth = texture(_CameraDepthTexture, at).r * 2.0 - 1.0;
    return (_Projection[3][2] - depth * _Projection[3][3]) / (depth * _Projection[2][3] - _Projection[2][2]);
}

#if PASS <= 4
uniform vec4 _ProjInfo;  // scale and offset from a pixel to its x and y per unit of z
uniform sampler2D _NoiseTex;
uniform float _NoiseTexSize;
uniform float _Radius;
uniform float _MaxRadiusPixels;
uniform float _NegInvRadius2;
uniform float _AngleBias;
uniform float _AOmultiplier;
uniform float _ColorBleedSaturation;

const int kDirections = PASS == 0 ? 3 : PASS == 1 ? 4 : PASS == 2 ? 6 : 8;
const int kSteps = PASS < 2 ? 2 : PASS < 4 ? 3 : 4;

// The distance by which the projection divides.
float Divisor(float z) { return _Projection[2][3] * z + _Projection[3][3]; }

vec3 PointAt(vec2 at) {
    float z = DepthAt(at);
    return vec3((at * _MainTex_TexelSize.zw * _ProjInfo.xy + _ProjInfo.zw) * -Divisor(z), z);
}

// The step to the nearer neighbour, which does not cross an edge.
vec3 Tangent(vec3 point, vec2 at, vec2 texel) {
    vec3 ahead = PointAt(at + texel) - point;
    vec3 behind = point - PointAt(at - texel);
    return dot(ahead, ahead) < dot(behind, behind) ? ahead : behind;
}

void main() {
    vec2 texel = _MainTex_TexelSize.xy;
    vec2 at = (floor(uv / texel) + 0.5) * texel;
    result = vec4(0, 0, 0, 1);
    if (texture(_CameraDepthTexture, at).r == 1.0) return;

    vec3 point = PointAt(at);
    vec3 normal = normalize(cross(Tangent(point, at, vec2(texel.x, 0.0)), Tangent(point, at, vec2(0.0, texel.y))));
    float pixelsPerUnit = 0.5 * _MainTex_TexelSize.w * _Projection[1][1] / Divisor(point.z);
    float stride = min(_Radius * pixelsPerUnit, _MaxRadiusPixels) / float(kSteps + 1);
    vec3 noise = texture(_NoiseTex, gl_FragCoord.xy / _NoiseTexSize).xyz;

    vec4 sum = vec4(0.0);
    for (int i = 0; i < kDirections; ++i) {
        float turn = 6.28319 * float(i) / float(kDirections);
        vec2 direction = mat2(noise.x, noise.y, -noise.y, noise.x) * vec2(cos(turn), sin(turn));
        for (int j = 0; j < kSteps; ++j) {
            vec2 there = at + round(direction * (1.5 + (float(j) + noise.z) * stride)) * texel;
            vec3 rise = PointAt(there) - point;
            float squared = dot(rise, rise) + 1e-6;
            float blocked = max(dot(normal, rise) * inversesqrt(squared) - _AngleBias, 0.0) * max(squared * _NegInvRadius2 + 1.0, 0.0);
#ifdef COLOR_BLEEDING_ON
            vec3 color = texture(_MainTex, there).rgb;
            sum.rgb += blocked * mix(vec3(dot(color, vec3(0.333))), color, _ColorBleedSaturation);
#endif
            sum.a += blocked;
        }
    }
    sum *= _AOmultiplier / float(kDirections * kSteps);
    result = vec4(sum.rgb, 1.0 - sum.a);
}

#elif PASS <= 12
uniform float _BlurSharpness;

const int kReach = 2 + (PASS - 5) / 2;
const int kTile = 2;  // half the width of the dither's tile, whose pattern repeats every four pixels
const vec2 kAxis = PASS % 2 == 1 ? vec2(1, 0) : vec2(0, 1);

// A bell, spread over the width of the dither's tile: every offset of the tile then weighs the same, so its pattern
// leaves no waffle on a plain surface.
float Spread(int i) {
    float sum = 0.0;
    for (int k = -kTile; k <= kTile; ++k) {
        sum += (abs(k) == kTile ? 0.5 : 1.0) * exp2(-float((i - k) * (i - k)) / float(kReach * kReach));
    }
    return sum;
}

void main() {
    float depth = DepthAt(uv);
    float total = 0.0;
    result = vec4(0.0);
    for (int i = -kReach - kTile; i <= kReach + kTile; ++i) {
        vec2 there = uv + kAxis * _MainTex_TexelSize.xy * float(i);
        // The depth's edges are stepped, where the picture's are multisampled: next neighbours blend across them, so
        // that the occlusion's edge is as smooth as the silhouette that it follows.
        float gap = abs(i) <= 1 ? 0.0 : (DepthAt(there) - depth) * _BlurSharpness;
        float weight = Spread(i) * exp2(-gap * gap);
        result += texture(_MainTex, there) * weight;
        total += weight;
    }
    result /= total;
}

#else
uniform sampler2D _HBAOTex;
uniform float _Intensity;
uniform float _BlendIntensity;
uniform float _LuminanceInfluence;
uniform float _AlbedoMultiplier;
uniform vec4 _BaseColor;

void main() {
    vec3 plain = texture(_MainTex, uv).rgb;
    vec4 occlusion = texture(_HBAOTex, uv);
    float dimming = min((1.0 - occlusion.a) * _Intensity * _BlendIntensity * 0.8, 1.0);
    vec3 shade = mix(vec3(1.0), _BaseColor.rgb, dimming * (1.0 - _LuminanceInfluence * dot(plain, vec3(0.333))));
    vec3 bled = occlusion.rgb * _AlbedoMultiplier * 0.125;
    vec3 shaded = plain * (shade + bled);
    bool left = uv.x < 0.5;
    result = vec4(PASS == 13   ? shaded
                  : PASS == 14 ? shade
                  : PASS == 15 ? bled
                  : PASS == 16 ? (left ? plain : shaded)
                  : PASS == 17 ? (left ? shaded : shade)
                  : PASS == 18 ? (left ? plain : shade)
                               : plain * occlusion.a,
                  1.0);
}
#endif
#endif
