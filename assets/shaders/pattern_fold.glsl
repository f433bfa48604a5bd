// Where a pack's background pattern is read. One triangle of the texture, an eighth of its width across and
// chosen by `offset`, is mirrored about both axes and the diagonal into a kaleidoscope of period 2.
vec2 fold_pattern(vec2 point, vec2 offset) {
    vec2 wave = 1.0 - abs(mod(abs(point - offset), 2.0) - 1.0);
    return vec2(min(wave.x, wave.y), max(wave.x, wave.y)) * (2.0 / 16.0) + offset;
}
