// The pictures of a level grid. A tint's alpha is its strength: at 1 only a flat silhouette is left.

#define MEDIUM_PRECISION
#include "precision.glsl"

varying vec4 v_tint;
varying vec2 v_uv;

#ifdef VERTEX

uniform mat4 MV;
uniform mat4 P;
attribute vec2 vert;
attribute vec2 uv;
attribute vec4 tint;

void main() {
    v_tint = tint;
    v_uv = uv;
    gl_Position = P * MV * vec4(vert, 0.0, 1.0);
}

#else

uniform sampler2D tex;

void main() {
    vec4 texel = texture2D(tex, v_uv);
    gl_FragColor = vec4(mix(texel.rgb, v_tint.rgb * texel.a, v_tint.a), texel.a);
}

#endif
