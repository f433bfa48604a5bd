#pragma once

/// Curves from (0, 0) to (1, 1).
namespace quorvel::ease {

using Curve = float (*)(float);

constexpr float linear(float t) { return t; }
constexpr float smooth(float t) { return t * t * (3 - 2 * t); }

constexpr float cubic(float t) { return t * t * t; }
constexpr float cubic_out(float t) { return 1 - cubic(1 - t); }
constexpr float cubic_in_out(float t) { return t < 0.5F ? 4 * cubic(t) : 1 - 4 * cubic(1 - t); }

/// Draws back a little before it sets off.
constexpr float windup(float t) {
    constexpr float pull = 1.4F;
    return t * t * (t + pull * (t - 1));
}

/// Overshoots a little before it settles.
constexpr float windup_out(float t) { return 1 - windup(1 - t); }

/// Lingers for most of the way, then shoots off.
constexpr float hyperbola(float t) {
    constexpr float bend = 0.05F;
    return bend * t / (bend + (1 - t));
}

}  // namespace quorvel::ease
