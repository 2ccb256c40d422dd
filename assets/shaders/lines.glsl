#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 _WorldToClip;
void main() { gl_Position = _WorldToClip * vec4(position, 1.0); }
#else
uniform vec4 _Color;
out vec4 result;
void main() { result = _Color; }
#endif
