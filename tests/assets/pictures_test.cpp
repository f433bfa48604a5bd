// What the shaders and screens rely on in the pictures that are shipped.
#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/data/data_files.hpp"
#include "runtime/data/image.hpp"

namespace quorvel {
namespace {

// Both formats come from the same shipped files; the caller picks one or four bytes a pixel
// through `format`.
Image load(const std::string& name, Image::Format format) {
    return decode_png(DataFiles::beside_program().read("assets/" + name), format);
}

/// The nearest texel of a grey texture with mirrored repeat, from 0 to 1.
double sample(const Image& texture, double s, double t) {
    // `remainder` brings the place into -1 to 1 and `abs` folds it, which is mirrored repeat: 1.25
    // becomes -0.75, then 0.75, which is texel 96 of 128. A place of exactly 1 would give `size`,
    // so `min` holds it to the last texel.
    const auto texel = [](double at, int size) {
        return std::min(size - 1, static_cast<int>(std::abs(std::remainder(at, 2)) * size));
    };
    return *texture.pixel(texel(s, texture.width), texel(t, texture.height)) / 255.0;
}

using Motif = std::vector<double>;

/// What `at` gives over the triangle 0 < y < x < 1, the eighth that a pattern is mirrored from.
Motif eighth(const auto& at) {
    constexpr int steps = 32;
    Motif motif;
    for (int x = 0; x < steps; ++x) {
        // The offsets 0.7 and 0.3 keep y below x even where both counters are equal, so no sample
        // falls on the mirror line. 32 steps give 528 samples.
        for (int y = 0; y <= x; ++y) motif.push_back(at((x + 0.7) / steps, (y + 0.3) / steps));
    }
    return motif;
}

double mean(const Motif& motif) { return std::accumulate(motif.begin(), motif.end(), 0.0) / motif.size(); }

// The mean absolute difference, sample by sample. `a` is a copy that is overwritten, and `b` must
// be at least as long.
double difference(Motif a, const Motif& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = std::abs(a[i] - b[i]);
    return mean(a);
}

TEST(TilePattern, EveryStripHasAMotifOfItsOwnThatLeavesTheMainColourDominant) {
    const Image tiles = load("textures/tiles.png", Image::Grey);
    std::vector<Motif> earlier;
    int plain_inner_rings = 0;
    // With 128 to one repeat and the next one mirrored, 256 starts cover the full period of 2.
    for (int start = 0; start < 256; ++start) {
        SCOPED_TRACE(start);
        const auto centre_ring = [&](double inner_s, double half_side) {
            return eighth([&](double x, double y) {
                // x runs across the texture from `inner_s` to its right edge, and y runs from the
                // middle of the strip, 4 rows above its start, over `half_side` rows. The whole
                // tile takes s from 0 to 1 and 4 rows; the inner of two rings takes s from 0.75
                // and 2 rows.
                return sample(tiles, inner_s + x * (1 - inner_s), (start + 4 + y * half_side) / 128);
            });
        };
        const Motif whole = centre_ring(0, 4);
        EXPECT_GT(mean(whole), 0.12);
        EXPECT_LT(mean(whole), 0.42);
        const Motif inner = centre_ring(3.0 / 4, 2);
        EXPECT_LT(mean(inner), 0.5) << "second of two rings";
        // Counts the inner rings in which no sample reaches half brightness; a few are tolerated
        // at the end.
        if (*std::max_element(inner.begin(), inner.end()) < 0.5) ++plain_inner_rings;
        EXPECT_LT(mean(centre_ring(26.0 / 27, 8.0 / 9)), 0.5) << "third of three rings";
        // Compared with all strips before it, so each pair is seen once. The assertion stops at
        // the first pair too much alike.
        for (const Motif& other : earlier) ASSERT_GT(difference(whole, other), 0.05);
        earlier.push_back(whole);
    }
    // The inner ring of a two-ring tile shows a mark too, but where the strip meets the walls' corner.
    EXPECT_LE(plain_inner_rings, 8);
}

TEST(BackgroundPattern, EveryOffsetShowsSomethingOverAGroundOfTheSecondColour) {
    const Image pattern = load("textures/bg_pattern.png", Image::Grey);
    for (int offset = 0; offset < 32 * 32; ++offset) {
        SCOPED_TRACE(offset);
        const Motif motif = eighth([&](double x, double y) {
            // The offset splits into a column and a row from 0 to 31. Sixteen steps make one
            // repeat, so 32 cover the mirrored period both ways.
            return sample(pattern, (offset % 32 + 2 * y) / 16, (offset / 32 + 2 * x) / 16);
        });
        const auto [figure, ground] = std::minmax_element(motif.begin(), motif.end());
        EXPECT_GT(*ground - *figure, 0.2);
        EXPECT_GT(mean(motif), 0.75);
    }
}

TEST(SpriteAtlases, ArePremultipliedAndSafeToFilterAtEverySpritesEdge) {
    for (const std::string name : {"sprites/sprites", "sprites/editor_sprites"}) {
        const Image atlas = load(name + ".png", Image::Rgba);
        const Json sprites = DataFiles::beside_program().read_json("assets/" + name + ".json").at("sprites");
        for (const auto& [sprite, place] : sprites.items()) {
            const int left = place.at("x"), width = place.at("w"), height = place.at("h");
            // Turns a `y` counted from the top into a row counted from the bottom: a sprite 10
            // high at 5 in an atlas of 100 begins at row 85.
            const int bottom = atlas.height - place.at("y").get<int>() - height;
            // Goes one pixel beyond the sprite on all sides, so a sprite needs that margin within
            // the atlas. Each outer pixel must equal the nearest one inside, because linear
            // filtering at the edge blends the two.
            for (int y = -1; y <= height; ++y) {
                for (int x = -1; x <= width; ++x) {
                    const auto* pixel = atlas.pixel(left + x, bottom + y);
                    const auto* inside = atlas.pixel(left + std::clamp(x, 0, width - 1),
                                                     bottom + std::clamp(y, 0, height - 1));
                    // With premultiplied alpha no colour channel exceeds the alpha.
                    ASSERT_LE(*std::max_element(pixel, pixel + 3), pixel[3]) << sprite;
                    ASSERT_TRUE(std::equal(pixel, pixel + 4, inside)) << sprite;
                }
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
