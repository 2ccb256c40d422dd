// What the lit shaders share. Light is linear until Display().
uniform vec3 _ToLight;
uniform vec3 _LightColor;
uniform samplerCube _Environment;
uniform vec3 _KeyLight;  // _LightColor as the environment tints it
uniform vec3 _RoomLight;  // the light that falls on a matte surface, taken over every way it may face

// The environments' levels: 0 to kRoughest mirror the world through ever rougher surfaces, and the levels below keep
// the light that a matte surface gathers.
const float kRoughest = 5.0;
const float kGathered = 6.0;

// Environments keep sqrt(x / (1 + x)), which fits bright lights into eight bits without banding the sky.
vec3 EncodeRadiance(vec3 light) { return sqrt(light / (1.0 + light)); }
vec3 DecodeRadiance(vec3 texel) {
    vec3 squared = texel * texel;
    return squared / max(1.0 - squared, 0.004);
}

float Mean(vec3 color) { return dot(color, vec3(1.0 / 3.0)); }

// What a surface of this roughness mirrors in a direction.
vec3 Reflection(vec3 direction, float roughness) {
    return DecodeRadiance(textureLod(_Environment, direction, roughness * kRoughest).rgb);
}

// The light that falls on a matte surface facing this way.
vec3 Irradiance(vec3 normal) { return DecodeRadiance(textureLod(_Environment, normal, kGathered).rgb); }

// A filmic tone curve followed by a gamma of two.
vec3 Display(vec3 light) {
    light *= 0.62;
    return sqrt(clamp(light * (2.51 * light + 0.03) / (light * (2.43 * light + 0.59) + 0.14), 0.0, 1.0));
}

// The light that Display() shows as this colour. The curve reaches white at a finite light, so white has one; past
// white the inverse runs off to infinity and then has none, so a colour that filtering left a little over it is white.
vec3 Undisplay(vec3 color) {
    vec3 t = clamp(color * color, 0.0, 1.0);
    vec3 a = 2.51 - 2.43 * t;
    vec3 b = 0.03 - 0.59 * t;
    vec3 c = 0.14 * t;
    return 2.0 * c / (b + sqrt(b * b + 4.0 * a * c)) / 0.62;
}
