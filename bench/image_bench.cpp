// A pack's atlas is encoded while the home screen moves, and must take well under 33 ms.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "runtime/data/image.hpp"
#include "runtime/data/random.hpp"

namespace quorvel {
namespace {

/// Six full boards of grainy tiles, which compress worse than any real ones.
Image busy_atlas() {
    constexpr int cell = 200;
    constexpr int tile_pitch = 28;
    Image atlas(8 * cell, cell);
    Random rand(1);
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < 6 * cell; ++x) {
            if (x % tile_pitch < 4 || y % tile_pitch < 4) continue;
            std::uint8_t* pixel = atlas.pixel(x, y);
            std::fill_n(pixel, 3, (x / tile_pitch * 37 + y / tile_pitch * 11) % 200 + rand.integer(8));
            pixel[3] = 255;
        }
    }
    return atlas;
}

void encode_atlas_png(benchmark::State& timing) {
    const Image atlas = busy_atlas();
    for ([[maybe_unused]] const auto round : timing)
        timing.counters["bytes"] = static_cast<double>(encode_png(atlas).size());
}

BENCHMARK(encode_atlas_png)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
