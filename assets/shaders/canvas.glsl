// Everything that the canvases and the immediate-mode layer draw: rounded boxes, pictures and glyphs.
#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 uv;         // both sets
flat VARYING vec4 color;
VARYING vec4 box;        // from the centre, half size; in pixels
flat VARYING vec4 edge;  // radius, border, softness, source

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexBox;
layout(location = 4) in vec4 vertexEdge;
uniform vec2 _ScreenSize;

void main() {
    uv = vertexUv;
    color = vertexColor;
    box = vertexBox;
    edge = vertexEdge;
    gl_Position = vec4(position / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;
uniform sampler2D _Glyphs;
out vec4 result;

float BoxCoverage() {
    if (box.z <= 0.0) return 1.0;
    vec2 corner = abs(box.xy) - box.zw + edge.x;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - edge.x;
    if (edge.z > 1.0) return 1.0 - smoothstep(-0.5 * edge.z, 0.5 * edge.z, outside);
    float hole = edge.y > 0.0 ? clamp(0.5 - outside - edge.y, 0.0, 1.0) : 0.0;
    return clamp(0.5 - outside, 0.0, 1.0) - hole;
}

void main() {
    result = color;
#ifdef PICTURES
    vec4 picture = texture(_MainTex, uv.xy);
    if (edge.w == 1.0) result *= picture;
#endif
    result.a *= edge.w == 2.0 ? texelFetch(_Glyphs, ivec2(uv.xy), 0).r : BoxCoverage();
}
#endif
