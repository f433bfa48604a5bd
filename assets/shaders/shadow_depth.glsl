// Writes each fragment's depth as seen from the light: the coarse part in red, the rest in green.

#include "precision.glsl"

varying vec2 v_zw;

#ifdef VERTEX

uniform mat4 MV;
uniform mat4 P;
attribute vec3 vert;

void main() {
    gl_Position = P * MV * vec4(vert, 1.0);
    v_zw = gl_Position.zw;
}

#else

uniform sampler2D noise_tex;

void main() {
    float z = v_zw.x / v_zw.y;
    // A ring that flies towards the camera loses its shadow as it dissolves.
    if ((0.1 - z) / 0.1 > texture2D(noise_tex, gl_FragCoord.xy * 0.005).r) discard;
    float coarse = floor(z * 256.0) / 256.0;
    gl_FragColor = vec4(coarse, (z - coarse) * 256.0, 0.0, 1.0);
}

#endif
