// Fills one level of an environment's cubemap from its sharp picture. Pass 0 gives what a surface of _Roughness
// mirrors, pass 1 the light that a matte surface gathers from the half of the world that it faces.
#include "fullscreen.glsl"

#ifdef FRAGMENT
#include "lighting.glsl"
#include "sampling.glsl"
uniform samplerCube _Source;  // with mips, which stand in for many samples where the lobe is wide
uniform mat4 _Face;           // turns (u, v, 1) into a direction
uniform float _SourceSize;    // a face's width in texels
uniform float _Roughness;

const float kPi = 3.14159265;
const int kSamples = PASS == 0 ? 64 : 128;

// The source's level whose texels cover as much of the sphere as one sample of this probability does.
float LevelFor(float probability) {
    float texel = 4.0 * kPi / (6.0 * _SourceSize * _SourceSize);
    return max(0.5 * log2(1.0 / (float(kSamples) * probability * texel)) + 1.0, 0.0);
}

void main() {
    vec3 n = normalize(mat3(_Face) * vec3(uv * 2.0 - 1.0, 1.0));
#if PASS == 0
    if (_Roughness < 0.01) {
        result = textureLod(_Source, n, 0.0);
        return;
    }
#endif
    vec3 side = normalize(cross(abs(n.y) < 0.99 ? vec3(0, 1, 0) : vec3(1, 0, 0), n));
    vec3 up = cross(n, side);
    vec3 sum = vec3(0.0);
    float total = 0.0;
    for (int i = 0; i < kSamples; ++i) {
        vec2 xi = Hammersley(i, kSamples);
        float turn = 2.0 * kPi * xi.x;
#if PASS == 0
        // Half-way vectors spread as the surface's micro-facets are (GGX), seen from straight above.
        float a2 = pow(_Roughness, 4.0);
        float cosine = sqrt((1.0 - xi.y) / (1.0 + (a2 - 1.0) * xi.y));
        float sine = sqrt(1.0 - cosine * cosine);
        vec3 half_ = side * (cos(turn) * sine) + up * (sin(turn) * sine) + n * cosine;
        vec3 l = 2.0 * cosine * half_ - n;
        float weight = dot(n, l);
        if (weight <= 0.0) continue;
        float spread = cosine * cosine * (a2 - 1.0) + 1.0;
        float probability = a2 / (kPi * spread * spread) * 0.25;
#else
        float cosine = sqrt(1.0 - xi.y);
        float sine = sqrt(xi.y);
        vec3 l = side * (cos(turn) * sine) + up * (sin(turn) * sine) + n * cosine;
        float weight = 1.0;
        float probability = cosine / kPi;
#endif
        sum += DecodeRadiance(textureLod(_Source, l, LevelFor(probability)).rgb) * weight;
        total += weight;
    }
    result = vec4(EncodeRadiance(sum / max(total, 1e-4)), 1.0);
}
#endif
