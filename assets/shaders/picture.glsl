// Sprites, texts and rectangles: one premultiplied colour, times a premultiplied texture when TEXTURED.

#include "precision.glsl"

#ifdef TEXTURED
varying vec2 v_uv;
#endif

#ifdef VERTEX

uniform mat4 MV;
uniform mat4 P;
attribute vec2 vert;
attribute vec2 uv;

void main() {
#ifdef TEXTURED
    v_uv = uv;
#endif
    gl_Position = P * MV * vec4(vert, 0.0, 1.0);
}

#else

uniform vec4 color;
uniform sampler2D tex;

void main() {
#ifdef TEXTURED
    gl_FragColor = color * texture2D(tex, v_uv);
#else
    gl_FragColor = color;
#endif
}

#endif
