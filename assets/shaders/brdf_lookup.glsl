// The split-sum terms of a glossy reflection, by n·v across and roughness up: how much of the light from around the
// mirror direction comes back, as a scale of the surface's reflectance head-on (red) and a bias towards white (green).
#include "fullscreen.glsl"

#ifdef FRAGMENT
#include "sampling.glsl"
const int kSamples = 128;

void main() {
    float nv = max(uv.x, 1e-3);
    float a2 = pow(max(uv.y, 0.02), 4.0);
    float k = a2 > 0.0 ? sqrt(a2) * 0.5 : 0.0;
    vec3 v = vec3(sqrt(1.0 - nv * nv), 0.0, nv);
    vec2 sum = vec2(0.0);
    for (int i = 0; i < kSamples; ++i) {
        vec2 xi = Hammersley(i, kSamples);
        float turn = 6.2831853 * xi.x;
        float cosine = sqrt((1.0 - xi.y) / (1.0 + (a2 - 1.0) * xi.y));
        float sine = sqrt(1.0 - cosine * cosine);
        vec3 h = vec3(cos(turn) * sine, sin(turn) * sine, cosine);
        vec3 l = 2.0 * dot(v, h) * h - v;
        float nl = l.z;
        float vh = max(dot(v, h), 0.0);
        if (nl <= 0.0) continue;
        float visible = nv * nl / ((nv * (1.0 - k) + k) * (nl * (1.0 - k) + k));
        float gathered = visible * vh / (cosine * nv);
        float fresnel = pow(1.0 - vh, 5.0);
        sum += vec2(1.0 - fresnel, fresnel) * gathered;
    }
    result = vec4(sum / float(kSamples), 0.0, 1.0);
}
#endif
