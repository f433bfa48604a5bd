// The bands of the home screen, each in its pack's background pattern.

// Medium precision serves the fragments, since each band's coordinates come in near zero.
#define MEDIUM_PRECISION
#include "precision.glsl"

varying vec2 v_uv;
varying vec2 v_offset;
varying vec3 v_color1;
varying vec3 v_color2;

#ifdef VERTEX

uniform mat4 MV;
uniform mat4 P;
attribute vec2 vert;
attribute vec2 uv;
attribute vec2 offset;
attribute vec3 color1;
attribute vec3 color2;

void main() {
    v_uv = uv;
    v_offset = offset;
    v_color1 = color1;
    v_color2 = color2;
    gl_Position = P * MV * vec4(vert, 0.0, 1.0);
}

#else

uniform sampler2D tex;

#include "pattern_fold.glsl"

void main() {
    float weight = texture2D(tex, fold_pattern(v_uv / 25.0, v_offset)).r;
    gl_FragColor = vec4(mix(v_color1, v_color2, weight), 1.0);
}

#endif
