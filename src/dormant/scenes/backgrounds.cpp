/*
 * Makes scenery nodes for the caller to place: a flat backdrop, a patch of sand and a stretch of
 * sea. The sea is fixed geometry, while the sand carries a routine of its own that stops the
 * emission after a while, waits, and then reports back.
 */
#include "dormant/scenes/backgrounds.hpp"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "dormant/menus/backdrop.hpp"
#include "runtime/scene/actions.hpp"
#include "runtime/scene/particles.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr float most_grains = 2000;
constexpr float area_per_grain = 80;
constexpr double blowing_time = 0.7;
constexpr double settling_time = 2;

constexpr Rect open_water{-4000, -1000, 0, 1000};
constexpr int shore_strips = 100;

// The routine runs on the very particles it refers to. It takes the callback by value, so that it
// survives the waits.
Routine blow_over(Particles& sand, std::function<void()> ondone) {
    co_await delay(blowing_time);
    sand.stop_emitting();
    // Gives the grains still in flight time to die out before the callback.
    co_await delay(settling_time);
    ondone();
}

}  // namespace

NodePtr create_bg(const Window& window) { return flat_backdrop(window, colors::bg_color); }

NodePtr make_sand(Random& random, const Rect& area, std::function<void()> ondone) {
    const vec2 reach = area.size() / 2.0F;
    // An area of 200 by 100 gets 250 grains; from 160000 square units on, the cap of 2000 holds.
    const float grains = std::min(most_grains, area.width() * area.height() / area_per_grain);
    // Middle and half extent, so that the grains start all over the area.
    const ParticleSettings settings{.x = {area.left + reach.x, reach.x},
                                    .y = {area.bottom + reach.y, reach.y},
                                    .direction = {glm::radians(20.0F), glm::radians(5.0F)},
                                    .speed = {80, 80},
                                    .life = {0.5F, 1},
                                    .start_size = {2},
                                    .start_particles = grains,
                                    .max_particles = grains,
                                    .emission_rate = grains,
                                    .color = opaque(colors::bg_color)};
    const auto sand = std::make_shared<Particles>(settings, random);
    sand->run(blow_over(*sand, std::move(ondone)));
    return sand;
}

NodePtr sea() {
    const auto water = rect_node(open_water, opaque(colors::water));
    // The right edge of the strip's lower side. It is carried from strip to strip, so that
    // neighbours share their corners and the shore has no gaps.
    vec2 below{0, open_water.bottom};
    for (int strip = 0; strip < shore_strips; ++strip) {
        // The sine keeps the shore between 0 and 100, to the right of the open water, and each
        // strip is 2000 / 100 = 20 high.
        const vec2 above{50 + 50 * std::sin(0.3F * static_cast<float>(strip)),
                         below.y + open_water.height() / shore_strips};
        water->quads.push_back({{{{0, above.y}}, {{0, below.y}}, {below}, {above}}});
        below = above;
    }
    return water;
}

}  // namespace quorvel
