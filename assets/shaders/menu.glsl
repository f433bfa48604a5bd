// The faces of an accordion: a flat colour, with the grain of paper added.

#define MEDIUM_PRECISION
#include "precision.glsl"

varying vec3 v_color;
varying vec2 v_uv;

#ifdef VERTEX

uniform mat4 MV;
uniform mat4 P;
attribute vec3 vert;
attribute vec3 color;
attribute vec2 uv;

void main() {
    v_color = color;
    v_uv = uv;
    gl_Position = P * MV * vec4(vert, 1.0);
}

#else

uniform sampler2D tex;

void main() {
    gl_FragColor = vec4(v_color + texture2D(tex, v_uv).rgb, 1.0);
}

#endif
