// The rings, the backdrop behind them and the thumbnails: two colours mixed by a pattern.
//   SHADOWS  darkened where the shadow map says so
//   DIFFUSE  lit by the slope of each face, and dissolved near the camera
//   SOLID    with DIFFUSE: not dissolved, however near
//   MIRROR   the pattern is a strip mirrored about its middle line, not the background's kaleidoscope

#ifdef FRAGMENT
#extension GL_OES_standard_derivatives : enable
#endif

#include "precision.glsl"

varying vec2 v_uv;
varying vec3 v_color1;
varying vec3 v_color2;
#ifdef MIRROR
varying float v_mirror_y;
varying float v_least_s;
#endif
#ifdef DIFFUSE
varying vec3 v_eye;
#endif
#ifdef SHADOWS
varying vec4 v_shadow;
#endif

#ifdef VERTEX

uniform mat4 MV;
uniform mat4 P;
uniform mat4 SH;
attribute vec3 vert;
attribute vec2 uv;
attribute vec3 color1;
attribute vec3 color2;
attribute float uv_mirror_y;
attribute float uv_least_s;

void main() {
    vec4 eye = MV * vec4(vert, 1.0);
    v_uv = uv;
    v_color1 = color1;
    v_color2 = color2;
#ifdef MIRROR
    v_mirror_y = uv_mirror_y;
    v_least_s = uv_least_s;
#endif
#ifdef DIFFUSE
    v_eye = eye.xyz;
#endif
#ifdef SHADOWS
    v_shadow = SH * eye;
#endif
    gl_Position = P * eye;
}

#else

uniform sampler2D tile_tex;
uniform sampler2D stex;
uniform sampler2D noise_tex;
uniform vec2 patoffset;

#include "pattern_fold.glsl"

vec2 pattern_coordinate() {
#ifdef MIRROR
    // A multisampled wall thinner than a pixel is read far beyond its edges, where other patterns lie.
    return vec2(clamp(v_uv.x, v_least_s, 1.0), abs(v_uv.y - v_mirror_y) + v_mirror_y);
#else
    return fold_pattern(v_uv / 0.3, patoffset);
#endif
}

#ifdef SHADOWS
float lit(vec2 place, float depth) {
    vec2 stored = texture2D(stex, place).rg;
    return step(depth, stored.r + stored.g / 256.0 + 0.005);
}

// Three readings, spread by the noise, give the shadow a soft and grainy edge.
float shadow_factor(float noise) {
    vec3 light_space = v_shadow.xyz / v_shadow.w;
    vec2 place = light_space.xy * 0.5 + 0.5;
    vec2 spread = vec2(0.004 * noise);
    float factor = 0.4 * lit(place, light_space.z) + 0.3 * lit(place - spread, light_space.z) +
                   0.3 * lit(place + spread, light_space.z);
    // A wide window shows more than the light sees, and there the map's edge would be smeared across it.
    return any(greaterThan(abs(light_space), vec3(1.0))) ? 1.0 : factor;
}
#endif

void main() {
    vec3 fg = mix(v_color1, v_color2, texture2D(tile_tex, pattern_coordinate()).r);
#ifdef SHADOWS
    float noise = texture2D(noise_tex, gl_FragCoord.xy * 0.005).r;
    float light = shadow_factor(noise);
#ifdef DIFFUSE
    float facing = normalize(cross(dFdx(v_eye), dFdy(v_eye))).z;
#ifndef SOLID
    if (noise < (v_eye.z + 700.0) * 0.005) discard;
#endif
    light = min(light, sign(facing) * sqrt(abs(facing)));
#endif
    // Shade deepens a colour rather than greying it.
    light = max(light, 0.0);
    fg = pow(fg, vec3(1.0 + 0.8 * (1.0 - light))) * (0.9 + 0.1 * light);
#endif
    gl_FragColor = vec4(fg, 1.0);
}

#endif
