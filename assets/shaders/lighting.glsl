// What the lit shaders share. Light is linear until Display().
uniform vec3 _ToLight;
uniform vec3 _LightColor;
uniform samplerCube _Environment;

const float kEnvironmentMips = 8.0;  // the last mip's level

// Environments keep sqrt(x / (1 + x)), which fits bright lights into eight bits without banding the sky.
vec3 EncodeRadiance(vec3 light) { return sqrt(light / (1.0 + light)); }
vec3 DecodeRadiance(vec3 texel) {
    vec3 squared = texel * texel;
    return squared / max(1.0 - squared, 0.02);
}

float Mean(vec3 color) { return dot(color, vec3(1.0 / 3.0)); }

// The light on the design from a direction. Alpha holds its brightness. Its hue is a paler form of the backdrop's, so
// that gold stays gold under any sky.
vec3 EnvironmentLight(vec3 direction, float mip) {
    vec4 texel = textureLod(_Environment, direction, mip);
    return mix(texel.rgb / max(Mean(texel.rgb), 0.01), vec3(1.0), 0.2) * DecodeRadiance(texel.aaa).r;
}

// A filmic tone curve followed by a gamma of two.
vec3 Display(vec3 light) {
    light *= 0.62;
    return sqrt(clamp(light * (2.51 * light + 0.03) / (light * (2.43 * light + 0.59) + 0.14), 0.0, 1.0));
}
