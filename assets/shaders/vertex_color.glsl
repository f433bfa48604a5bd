// The colour of the vertices, and nothing else.

#include "precision.glsl"

varying vec4 v_color;

#ifdef VERTEX

uniform mat4 MV;
uniform mat4 P;
attribute vec2 vert;
attribute vec4 color;

void main() {
    v_color = color;
    gl_Position = P * MV * vec4(vert, 0.0, 1.0);
}

#else

void main() {
    gl_FragColor = v_color;
}

#endif
