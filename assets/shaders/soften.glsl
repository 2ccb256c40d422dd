// Averages the sixteen texels around each point, in four filtered taps.
#include "fullscreen.glsl"

#ifdef FRAGMENT
void main() {
    vec4 o = _MainTex_TexelSize.xyxy * vec4(1, 1, -1, -1);
    result = 0.25 * (texture(_MainTex, uv + o.xy) + texture(_MainTex, uv + o.zy) + texture(_MainTex, uv + o.xw) +
                     texture(_MainTex, uv + o.zw));
}
#endif
