// The finishes, lit by the environment and one key light in linear light. Their maps are projected along each facet's
// main axis, so meshes need no texture coordinates. LOD 600 reads the maps, softens the shadow and looks the reflection
// up in the split-sum table; LOD 200 does none of these and fits the table with a curve.
// With FLIP_REFLECTION the design is drawn for the floor's mirror, whose camera looks up at it from below the ground:
// what that camera sees of each facet, lit by the same light from the same side, is what the mirror shows. So nothing is
// turned over, and a facet that looks down stays out of the key light there as well.
#include "lighting.glsl"
#include "shadows.glsl"

uniform vec4 _Color;  // linear
uniform float _Metallic;  // 1 with METAL
uniform float _Glossiness;
uniform vec2 _Glaze;  // with GLAZE: a clear coat's reflectance head-on and its glossiness

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 5) in float weight;  // 1 on open faces, down to 0 in a crevice or against another atom
uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToClip;
uniform mat4 _CameraToWorld;
out vec3 toEye;
out vec3 warp;
out float open;
flat out vec3 facet;

void main() {
    open = weight;
    vec4 world = _ObjectToWorld * vec4(position, 1.0);
    facet = normalize(mat3(_ObjectToWorld) * normal);
    toEye = _CameraToWorld[3].xyz - world.xyz;
    // A flat facet would mirror one even patch of a distant room. This sweeps the reflection across it, as near lights do.
    warp = 0.24 * sin(world.yzx * 1.1 + world.zxy * 0.6);
    gl_Position = _WorldToClip * world;
}
#else
in vec3 toEye;
in vec3 warp;
in float open;
flat in vec3 facet;
uniform mat4 _CameraToWorld;
uniform sampler2D _MetallicGlossMap;
uniform sampler2D _BumpMap;
uniform sampler2D _BrdfLookup;
out vec4 result;

const float kPi = 3.14159265;

// How much of the light from around the mirror direction comes back: a scale of the reflectance head-on and a bias.
vec2 Split(float nv, float roughness) {
#if LOD >= 600
    return texture(_BrdfLookup, vec2(nv, roughness)).rg;
#else
    // A curve through the table, good enough for a moving view.
    vec4 r = roughness * vec4(-1.0, -0.0275, -0.572, 0.022) + vec4(1.0, 0.0425, 1.04, -0.04);
    float a004 = min(r.x * r.x, exp2(-9.28 * nv)) * r.x + r.y;
    return vec2(-1.04, 1.04) * a004 + r.zw;
#endif
}

// The key light's highlight, from micro-facets spread as GGX has them, with Fresnel; `fresnel` is left for the diffuse.
vec3 Highlight(vec3 n, vec3 v, vec3 l, float roughness, vec3 f0, out vec3 fresnel) {
    float nl = max(dot(n, l), 0.0);
    float nv = clamp(dot(n, v), 1e-3, 1.0);
    vec3 h = normalize(v + l);
    float nh = max(dot(n, h), 0.0);
    float a2 = max(pow(roughness, 4.0), 2e-4);
    float spread = nh * nh * (a2 - 1.0) + 1.0;
    float k = (roughness + 1.0) * (roughness + 1.0) * 0.125;
    float visible = 0.25 / ((nl * (1.0 - k) + k) * (nv * (1.0 - k) + k));
    float away = 1.0 - max(dot(v, h), 0.0);
    float away2 = away * away;
    fresnel = f0 + (1.0 - f0) * (away2 * away2 * away);  // multiplied out, as a power costs far more
    return fresnel * min(a2 / (spread * spread) * visible, 60.0);
}

// A face that lies in a crevice gathers the light around from only a share of the room, `seen`; the rest of what it
// faces is the design itself. What it loses comes back from the design tinted by the finish's `albedo`, once more
// reflected and again: a fit to many bounces.
vec3 Bounced(float seen, vec3 albedo) {
    vec3 a = 2.0404 * albedo - 0.3324;
    vec3 b = -4.7951 * albedo + 0.6417;
    vec3 c = 2.7552 * albedo + 0.6903;
    return max(vec3(seen), ((seen * a + b) * seen + c) * seen);
}

// The way out of the crevice that a face lies in. Its weight rises across it away from the atom in front, so the
// opening leans that way from the face's normal; where the weight does not change, it is the normal.
vec3 Opening(vec3 facet, vec3 world, float weight) {
    vec3 a = dFdx(world);
    vec3 b = dFdy(world);
    float area = dot(facet, cross(a, b));
    vec3 rise = (dFdx(weight) * cross(b, facet) + dFdy(weight) * cross(facet, a)) * sign(area);
    float steep = length(rise);
    // `rise` is the weight's slope scaled by the area of a pixel; this is its change across one.
    return steep * inversesqrt(abs(area) + 1e-12) > 0.01 ? normalize(facet + rise * (0.5 / steep)) : facet;
}

// What a face in a crevice mirrors of the design beside it: the faces around the opening, which mirror the light
// `around` it. A light far brighter than the room is small, and they mirror it only where they face it, so its part is
// held down to about twice the room's light; in a dark room, the light around is not held down for being dim.
vec3 Returned(vec3 around) {
    return around / (1.0 + around / (2.0 * Mean(_RoomLight) + 1e-3));
}

void main() {
    // Where the shadow is looked up follows the surface evenly, so it costs less found here than carried from the
    // corners with the rest.
    vec3 shadowPoint = ShadowPoint(_CameraToWorld[3].xyz - toEye, facet);
    vec3 n = facet;
    float metallic = _Metallic;
    float roughness = 1.0 - _Glossiness;
    vec3 v = normalize(toEye);
    vec3 smooth_ = n;
#if LOD >= 600
    vec3 lean = abs(n);
    vec3 across = lean.x > max(lean.y, lean.z) ? vec3(0, 0, 1) : vec3(1, 0, 0);
    vec3 along = lean.y >= max(lean.x, lean.z) ? vec3(0, 0, 1) : vec3(0, 1, 0);
    vec3 world = _CameraToWorld[3].xyz - toEye;
    vec2 uv = vec2(dot(world, across), dot(world, along)) * 0.5;
    vec2 slope = texture(_BumpMap, uv).xy - 0.5;
    vec4 surface = texture(_MetallicGlossMap, uv);
    n = normalize(n + (across * slope.x + along * slope.y) * 0.1);
    metallic *= surface.r;
    roughness = 1.0 - _Glossiness * surface.a;
    float sun = SoftLight(shadowPoint, 1.0);
#else
    float sun = HardLight(shadowPoint);
#endif
    roughness = clamp(roughness, 0.03, 1.0);
    float nv = clamp(dot(n, v), 1e-3, 1.0);

    vec3 f0 = mix(vec3(0.04), _Color.rgb, metallic);
    vec3 diffuse = _Color.rgb * (1.0 - metallic);
    vec2 split = Split(nv, roughness);
    vec3 reflectance = f0 * split.x + split.y;

#if defined(METAL) && LOD < 600
    // Without the maps a metal stays whole, and a whole metal gathers no light of its own.
    vec3 glow = vec3(0.0);
#else
    vec3 glow = Irradiance(n) * diffuse * (1.0 - reflectance);
#endif

    vec3 l = _ToLight;
    float nl = max(dot(n, l), 0.0);
    vec3 fresnel;
    vec3 highlight = Highlight(n, v, l, roughness, f0, fresnel);
    float shade = 1.0 - _Shadow.x * (1.0 - sun);
    float ambient = 0.55 + 0.45 * shade;
    // Open faces weigh 1 and see the whole room. A face in a crevice sees little of it: more of the light around, which
    // comes from all its half of the room, than of what it mirrors, which comes from one way. Where it does not see the
    // room, it sees the design around it. The key light is left to shadows.
    float gathered = mix(0.1, 1.0, open);
    float seen = mix(0.05, 1.0, open * open);
    vec3 mirror = Reflection(reflect(-v, n) + warp, roughness);
#if LOD >= 600
    vec3 around = Reflection(reflect(-v, Opening(facet, _CameraToWorld[3].xyz - toEye, open)) + warp, 1.0);
#else
    vec3 around = mirror;  // in motion, what the face mirrors stands in for the light around the opening
#endif
    vec3 returned = Returned(around) * (1.0 - seen);
#ifdef FLIP_REFLECTION
    // Seen from below, a crevice opens towards the floor, and the room's lower half that the face would take its light
    // around from is the ground that the floor stands in for. What comes out of it is what the design around it
    // gathers of the whole room and sends back, tinted by the finish.
    vec3 lit = mix(_RoomLight * (diffuse * (1.0 - reflectance) + reflectance), glow + mirror * reflectance, open);
#else
    vec3 lit = glow * Bounced(gathered, _Color.rgb) + (mirror * seen + returned) * reflectance;
#endif
    vec3 light = lit * ambient + _KeyLight * nl * shade * (diffuse * (1.0 - fresnel) + highlight);

#ifdef GLAZE
    // A clear glaze over the body: smooth where the body is not, it mirrors the lights sharply, and what it
    // mirrors does not reach the body.
    float glossy = clamp(1.0 - _Glaze.y, 0.03, 1.0);
    float glazeNv = clamp(dot(smooth_, v), 1e-3, 1.0);
    vec2 glazeSplit = Split(glazeNv, glossy);
    float glazed = _Glaze.x * glazeSplit.x + glazeSplit.y;
    vec3 glazeFresnel;
    vec3 glint = Highlight(smooth_, v, l, glossy, vec3(_Glaze.x), glazeFresnel);
    vec3 glazeMirrored = Reflection(reflect(-v, smooth_) + warp, glossy) * seen + returned;
    light = light * (1.0 - glazed) + glazeMirrored * glazed * ambient +
            _KeyLight * max(dot(smooth_, l), 0.0) * shade * glint;
#endif
    result = vec4(Display(light), 1.0);
}
#endif
