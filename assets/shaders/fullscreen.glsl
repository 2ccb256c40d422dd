// The vertex stage of every full-screen pass: one triangle that covers the viewport.
#ifdef VERTEX
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
in vec2 uv;
out vec4 result;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;  // 1 / size, size
#endif
