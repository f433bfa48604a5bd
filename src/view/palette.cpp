/*
 * Chooses a pack's background colours, its tile colours and where its patterns start, from nothing
 * but the pack number, the codes and a random source. Colours are handled as base colour numbers,
 * 1 to 16, until the results are filled in. The background pair is drawn first, then main tile
 * colours, then a pattern colour for each. These draws share one source, so adding, dropping or
 * reordering one can change the choices after it.
 */
#include "view/palette.hpp"

#include <cmath>
#include <ostream>
#include <set>

#include "view/colors.hpp"

namespace quorvel {
namespace {

using colors::tile_color;

constexpr int base_color_count = colors::tile_colors.size();
constexpr int dark_ui = 16;
constexpr int light_ui = 12;
constexpr int allocation_attempts = 101;

/// Base colour numbers, ended by the first zero.
using ColorList = std::array<int, 9>;

/// The colours that go well with each base colour.
struct Partners {
    ColorList background;
    ColorList tile;
};
// Entry n - 1 belongs to base colour n. No list names its own colour, so a pattern differs from
// its main colour, and each has at least two entries, so pick can exclude one and still find a
// candidate.
constexpr std::array<Partners, base_color_count> partners{{
    {{2, 6, 7, 10, 12}, {5, 8, 9, 10, 15, 16}},
    {{1, 6, 8, 11, 12}, {5, 8, 9, 12, 15, 16}},
    {{4, 12}, {5, 8, 9, 10, 15, 16}},
    {{3, 16}, {1, 6, 7, 11, 12, 14}},
    {{6, 8, 10, 16}, {1, 2, 3, 7, 11, 12, 14}},
    {{5, 8, 10, 12}, {9, 12, 15, 16}},
    {{1, 9, 12}, {5, 16}},
    {{5, 6, 2, 10}, {1, 2, 11, 12, 16}},
    {{7, 16}, {1, 2, 3, 6, 10, 11, 12, 14}},
    {{1, 2, 6, 8, 16}, {1, 11, 12, 16}},
    {{2, 12}, {5, 8, 9, 10, 13, 15, 16}},
    {{1, 2, 3, 6, 7, 11, 14}, {5, 8, 9, 10, 13, 15, 16}},
    {{14, 15, 16}, {12, 16}},
    {{9, 12, 13, 15}, {5, 8, 9, 10, 15, 16}},
    {{13, 14, 16}, {1, 2, 3, 6, 11, 12, 14}},
    {{4, 5, 8, 9, 15}, {1, 2, 3, 6, 7, 11, 12, 13, 14}},
}};

struct ColorPair {
    int first, second;
};

/// Too alike to share a board.
constexpr ColorPair conflicts[]{{12, 1}, {11, 1}, {15, 5}, {14, 3}, {14, 7}, {10, 8}, {3, 7}};

struct CustomBackground {
    int pack_num;
    ColorPair colors;
};
constexpr CustomBackground custom_backgrounds[]{{1, {13, 15}}, {2, {14, 12}}, {3, {8, 2}}, {5, {7, 1}},
                                                {6, {2, 12}},  {7, {14, 13}}, {9, {1, 2}}, {19, {6, 12}},
                                                {23, {8, 6}},  {26, {16, 4}}, {37, {1, 7}}};

constexpr std::array<ColorPair, 2> first_pack_tiles{{{1, 9}, {10, 12}}};

int pick(Random& rand, const ColorList& list, int excluded = 0) {
    std::vector<int> candidates;
    // Zeros are skipped rather than ending the loop, since a full list, such as colour 16's nine
    // tile colours, has none.
    for (const int color : list)
        if (color != 0 && color != excluded) candidates.push_back(color);
    return candidates[rand.integer(static_cast<int>(candidates.size())) - 1];
}

ColorPair background_pair(Random& rand, int pack_num) {
    for (const CustomBackground& custom : custom_backgrounds)
        if (custom.pack_num == pack_num) return custom.colors;
    // Pack 8 gets (8 + 11) % 16 + 1 = 4. The number before it in the cycle, 3, is excluded, which
    // leaves only 16 of {3, 16}.
    const int first = (pack_num + 11) % base_color_count + 1;
    const int first_of_previous_pack = (pack_num + 10) % base_color_count + 1;
    return {first, pick(rand, partners[first - 1].background, first_of_previous_pack)};
}

// Deals from the back of a shuffled list and strikes out whatever conflicts with each colour
// dealt: taking 14 removes 3 and 7. The result is shorter than `count` when the colours run out
// first.
std::vector<int> try_allocation(Random& rand, const PackColors& background, std::size_t count) {
    std::vector<int> available;
    for (int color = 1; color <= base_color_count; ++color)
        if (color != background.bg1_number && color != background.bg2_number) available.push_back(color);
    shuffle(rand, available);

    std::vector<int> allocated;
    while (allocated.size() < count && !available.empty()) {
        const int color = allocated.emplace_back(available.back());
        available.pop_back();
        for (const ColorPair& conflict : conflicts) {
            if (conflict.first == color) std::erase(available, conflict.second);
            if (conflict.second == color) std::erase(available, conflict.first);
        }
    }
    return allocated;
}

// Each attempt shuffles anew from where the source stands. The conflicts let at most eleven of the
// sixteen colours stand together, so a larger count always ends in the fallback, which ignores
// both background and conflicts.
std::vector<int> allocate(Random& rand, const PackColors& background, std::size_t count,
                          std::ostream& console) {
    for (int attempt = 0; attempt < allocation_attempts; ++attempt)
        if (auto allocated = try_allocation(rand, background, count); allocated.size() == count)
            return allocated;

    console << "*** Couldn't allocate all colors! ***\n";
    std::vector<int> in_order(count);
    for (std::size_t n = 0; n < count; ++n) in_order[n] = static_cast<int>(n % base_color_count) + 1;
    return in_order;
}

}  // namespace

PackColors get_bg_pattern_colors(Random& rand, int pack_num) {
    const auto [first, second] = background_pair(rand, pack_num);
    // Pack 7 lies exactly on the threshold, and reads better dark. The margin keeps rounding out of it.
    constexpr float threshold = 1 - 1e-5F;
    // For pack 7, colours 14 and 13, green is the brightness of both: 226/255/2 + 142/255 = 1, so
    // the dark colour is taken.
    const bool bright = brightness(tile_color(first)) / 2 + brightness(tile_color(second)) > threshold;
    const vec3 ui = tile_color(bright ? dark_ui : light_ui);
    return {tile_color(first), tile_color(second), opaque(ui), transparent(ui), first, second};
}

vec2 get_bg_pattern_offsets(int pack_num) {
    const int m = (pack_num + 29) * 17;
    // Both coordinates are sixteenths below 2, the period of a mirrored texture. Pack 1 has m =
    // 510, so x = 30/16 and y = 15/16.
    const vec2 offset = vec2(m % 32, m / 32 % 32) / 16.0F;
    return pack_num == 3 ? offset - vec2(0.002F, 0) : offset;
}

PackPalette make_palette(Random rand, int pack_num, const std::vector<Code>& required_colors,
                         std::ostream& console) {
    PackPalette palette{get_bg_pattern_colors(rand, pack_num)};
    std::vector<ColorPair> pairs(first_pack_tiles.begin(), first_pack_tiles.end());
    if (pack_num != 1 || required_colors.size() > pairs.size()) {
        pairs.clear();
        for (const int main : allocate(rand, palette, required_colors.size(), console))
            pairs.push_back({main, pick(rand, partners[main - 1].tile)});
    }
    for (std::size_t n = 0; n < required_colors.size(); ++n) {
        palette.tile1[required_colors[n]] = tile_color(pairs[n].first);
        palette.tile2[required_colors[n]] = tile_color(pairs[n].second);
    }
    return palette;
}

PatternOffsets get_pattern_offsets(Random rand, int pack_num, const std::vector<Code>& required_colors) {
    // There are 256 starts. A board with more codes than half of that shares them out again.
    constexpr std::size_t most_taken = 128;

    PatternOffsets offsets{get_bg_pattern_offsets(pack_num)};
    std::set<double> taken;
    double x = offsets.bg.x;
    for (const Code code : required_colors) {
        if (taken.size() == most_taken) taken.clear();
        do {
            // Steps on from the last start, keeps the fraction and snaps it to a multiple of 1/128
            // below 2. From x = 1.875 with a draw of 0.5, the sum 2.0378 leaves 0.0378 and gives
            // 9/128. Such multiples are exact in a double, so the set recognises repeats.
            x = std::floor(glm::fract(x + 0.31 * rand.real() + 1.0 / 128) * 256) / 128;
        } while (!taken.insert(x).second);
        offsets.tiles[code] = static_cast<float>(x);
    }
    return offsets;
}

}  // namespace quorvel
