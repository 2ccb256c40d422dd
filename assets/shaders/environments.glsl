// Paints one face of an environment's cubemap, sharp; PASS chooses the environment. Every edge is drawn softer by _Blur,
// so that a small picture of it shows no steps.
#include "fullscreen.glsl"

#ifdef FRAGMENT
#include "lighting.glsl"
uniform mat4 _Face;   // turns (u, v, 1) into a direction
uniform float _Blur;  // radians

vec3 d;

float Edge(float at, float value, float softness) {
    return smoothstep(at - softness - _Blur, at + softness + _Blur, value);
}

// How much of fine detail of this size survives the blur.
float Detail(float size) { return size / (size + _Blur * 2.0); }

vec3 Towards(float heading, float elevation) {
    vec2 a = radians(vec2(heading, elevation));
    return vec3(sin(a.x) * cos(a.y), sin(a.y), cos(a.x) * cos(a.y));
}

// A round light, which gives the same energy however blurred.
float Lamp(float heading, float elevation, float radius) {
    float spread = radius * radius + _Blur * _Blur * 0.5;
    return exp((dot(d, Towards(heading, elevation)) - 1.0) / spread) * radius * radius / spread;
}

// A rectangular light.
float Panel(float heading, float elevation, vec2 halfSize) {
    vec3 axis = Towards(heading, elevation);
    vec3 side = normalize(cross(vec3(0, 1, 0), axis));
    vec2 at = atan(vec2(dot(d, side), dot(d, cross(axis, side))), vec2(dot(d, axis)));
    return (Edge(-halfSize.x, at.x, 0.05) - Edge(halfSize.x, at.x, 0.05)) *
           (Edge(-halfSize.y, at.y, 0.05) - Edge(halfSize.y, at.y, 0.05));
}

float Hash(vec3 p) {
    p = fract(p * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}

float Noise(vec3 p) {
    vec3 i = floor(p);
    vec3 f = smoothstep(0.0, 1.0, p - i);
    vec2 o = vec2(0, 1);
    vec4 low = vec4(Hash(i), Hash(i + o.yxx), Hash(i + o.xyx), Hash(i + o.yyx));
    vec4 high = vec4(Hash(i + o.xxy), Hash(i + o.yxy), Hash(i + o.xyy), Hash(i + o.yyy));
    vec4 z = mix(low, high, f.z);
    vec2 y = mix(z.xy, z.zw, f.y);
    return mix(y.x, y.y, f.x);
}

// Around 0.
float Billows(vec3 p) { return (Noise(p) * 4.0 + Noise(p * 2.3) * 2.0 + Noise(p * 5.1)) / 7.0 - 0.5; }

vec3 Gradient(vec3 nadir, vec3 horizon, vec3 zenith) {
    return mix(mix(nadir, horizon, Edge(-0.3, d.y, 0.35)), zenith, Edge(0.35, d.y, 0.4));
}

float Clouds() { return Edge(0.08, Billows(d * vec3(3, 9, 3) + 7.0) * Detail(0.3), 0.16) * Edge(0.06, d.y, 0.06); }

// 1 below a skyline of this height.
float Hills(float height, float seed) {
    return 1.0 - Edge(height * (1.0 + 2.0 * Billows(vec3(d.xz * 3.0, seed)) * Detail(0.3)), d.y, 0.003);
}

// Even rows of things around the horizon; their average once blurred.
float Columns(float count) {
    return mix(0.5, smoothstep(-0.25, 0.25, sin(atan(d.x, d.z) * count)), exp(-_Blur * count * 0.6));
}

float Band(float low, float high) { return Edge(low, d.y, 0.01) - Edge(high, d.y, 0.01); }

// A pale sweep with soft boxes and black flags, as product photographs are lit: flat facets each mirror one small
// patch, so the room is busy with lights and darks of every size, low ones included.
vec3 Studio() {
    vec3 room = Gradient(vec3(0.2, 0.19, 0.18), vec3(0.6, 0.6, 0.62), vec3(0.42, 0.43, 0.46));
    room *= 1.0 + 0.8 * Billows(d * 2.5) * Detail(0.5);
    float flags = max(Panel(-160.0, 10.0, vec2(0.08, 0.5)), max(Panel(60.0, 15.0, vec2(0.09, 0.45)), Panel(-20.0, -30.0, vec2(0.4, 0.1))));
    room = mix(room, vec3(0.12), flags);
    room += vec3(8.5, 8.2, 7.6) * Panel(-100.0, 36.0, vec2(0.42, 0.3)) + vec3(3.6, 3.8, 4.3) * Panel(125.0, 5.0, vec2(0.16, 0.62)) +
            vec3(4.6) * Panel(22.0, 44.0, vec2(0.6, 0.2)) + vec3(2.6, 2.5, 2.4) * Panel(-45.0, -12.0, vec2(0.11, 0.55)) +
            vec3(2.8) * Panel(175.0, 0.0, vec2(0.1, 0.5));
    return room + vec3(1.7, 1.55, 1.35) * (Lamp(-62.0, -42.0, 0.2) + Lamp(-150.0, -24.0, 0.2) + Lamp(150.0, -48.0, 0.2) * 0.55 + Lamp(80.0, -38.0, 0.16) * 0.5);
}

vec3 Radiance() {
#if PASS == 0  // studio
    return Studio();
#elif PASS == 1  // daylight
    vec3 sky = mix(Gradient(vec3(1.1), vec3(1.1, 1.35, 1.6), vec3(0.2, 0.48, 1.3)), vec3(2.3), Clouds());
    sky += vec3(30.0, 27.0, 22.0) * Lamp(-140.0, 52.0, 0.06) + vec3(1.6, 1.4, 1.1) * Lamp(-140.0, 52.0, 0.4);
    sky = mix(sky, vec3(0.42, 0.58, 0.78), Hills(0.08, 1.0));
    vec3 meadow = vec3(0.3, 0.35, 0.17) * (1.0 + Billows(d * vec3(4, 14, 4)) * Detail(0.2));
    return mix(sky, mix(meadow, vec3(0.42, 0.55, 0.42), Edge(-0.05, d.y, 0.15)), Hills(0.02, 5.0));
#elif PASS == 2  // sunset over the sea
    vec3 sky = mix(Gradient(vec3(1.5, 0.7, 0.35), vec3(1.9, 0.8, 0.36), vec3(0.3, 0.27, 0.66)), vec3(1.7, 0.75, 0.65), Clouds() * 0.8);
    sky += vec3(26.0, 13.0, 4.0) * Lamp(25.0, 7.0, 0.05) + vec3(3.0, 1.3, 0.3) * Lamp(25.0, 7.0, 0.35);
    vec3 sea = mix(vec3(0.16, 0.15, 0.3), vec3(0.9, 0.45, 0.33), Edge(-0.1, d.y, 0.35)) + vec3(2.6, 1.2, 0.35) * Lamp(25.0, -9.0, 0.16);
    sea *= 1.0 + Billows(d * vec3(6, 50, 6)) * Detail(0.1);
    return mix(sea, sky, Edge(0.0, d.y, 0.003)) + vec3(1.4, 1.0, 0.9) * Lamp(-150.0, 15.0, 0.45);
#elif PASS == 3  // floodlit arena
    vec3 bowl = Gradient(vec3(0.14, 0.22, 0.14), vec3(0.22, 0.3, 0.25), vec3(0.04, 0.07, 0.2));
    bowl = mix(bowl, vec3(0.34, 0.27, 0.36) * (0.3 + 1.4 * mix(0.5, Noise(d * 70.0), Detail(0.02))), Band(0.0, 0.26));
    bowl += vec3(0.5, 1.3, 3.0) * Band(-0.04, 0.0) + vec3(5.0, 4.6, 3.8) * Band(0.27, 0.31) * Columns(24.0);
    for (float heading = 35.0; heading < 360.0; heading += 90.0) {
        bowl += vec3(7.0, 7.6, 8.5) * Panel(heading, 30.0, vec2(0.16, 0.09)) + vec3(0.8, 0.95, 1.3) * Lamp(heading, 24.0, 0.33);
    }
    return bowl * 1.8;  // exposed for the floodlit pitch
#elif PASS == 4  // a dim hall lit by spots
    vec3 hall = Gradient(vec3(0.06, 0.04, 0.03), vec3(0.1, 0.075, 0.06), vec3(0.025, 0.025, 0.03));
    hall = mix(hall, vec3(0.2, 0.12, 0.07) * (0.7 + 0.6 * Columns(9.0)), Band(-0.02, 0.2));
    for (float heading = 10.0; heading < 360.0; heading += 72.0) {
        hall += vec3(16.0, 12.5, 8.0) * Lamp(heading, 60.0, 0.07) + vec3(0.7, 0.5, 0.3) * Lamp(heading, 35.0, 0.3);
    }
    return hall * 2.6;  // exposed for the spots
#else  // aurora over snow
    float wave = d.y - 0.3 - 0.45 * Billows(vec3(d.xz * 1.6, 3.0)) * Detail(0.6);
    float curtain = (Edge(-0.06, wave, 0.05) - Edge(0.16, wave, 0.24)) * (1.0 + Billows(vec3(d.xz * 12.0, 1.0)) * Detail(0.1));
    vec3 sky = Gradient(vec3(0.1), vec3(0.14, 0.24, 0.46), vec3(0.06, 0.07, 0.24));
    sky += max(curtain, 0.0) * mix(vec3(0.25, 2.2, 1.3), vec3(1.5, 0.4, 2.2), Edge(0.15, wave, 0.2));
    sky += vec3(12.0, 13.0, 15.0) * Lamp(-140.0, 40.0, 0.045) + vec3(1.3, 1.4, 1.9) * Lamp(-140.0, 25.0, 0.45);
    sky = mix(sky, vec3(0.1, 0.16, 0.3), Hills(0.09, 2.0));
    return 1.6 * mix(sky, vec3(0.4, 0.46, 0.62) * (1.0 + Billows(d * vec3(3, 12, 3)) * Detail(0.2)), Hills(0.0, 0.0));
#endif
}

void main() {
    d = normalize(mat3(_Face) * vec3(uv * 2.0 - 1.0, 1.0));
    result = vec4(EncodeRadiance(max(Radiance(), 0.0)), 1.0);
}
#endif
