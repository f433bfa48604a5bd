/*
 * Checks the colours and pattern offsets that packs get from a pack number, a seeded Random and a
 * list of tile codes. Expected colours are written as numbers from 1 to 16 and turned into real
 * colours by tile_color before comparing. Some tests check rules over many seeds or packs, and
 * others pin exact results for fixed seeds. A change in the order or count of random draws can
 * therefore fail the pinned cases while the rules still hold.
 */
#include "view/palette.hpp"

#include <array>
#include <numeric>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "view/colors.hpp"

namespace quorvel {
namespace {

using colors::tile_color;

// Codes start at 1, so 4 gives 1, 2, 3, 4, and tables indexed from 0 are read at code - 1.
std::vector<Code> codes_up_to(int count) {
    std::vector<Code> codes(count);
    std::iota(codes.begin(), codes.end(), 1);
    return codes;
}

TEST(Palette, BackgroundsAndInterfaceColours) {
    const struct {
        int pack_num, first, ui;
        std::set<int> seconds;
    } cases[]{{1, 13, 12, {15}}, {2, 14, 16, {12}}, {4, 16, 12, {4, 5, 8, 9}},
              {7, 14, 16, {13}}, {8, 4, 12, {16}},  {16, 12, 16, {1, 2, 3, 6, 7, 14}}};
    for (const auto& c : cases) {
        std::set<int> seconds;
        for (int seed = 0; seed < 60; ++seed) {
            Random rand(seed);
            const PackColors colors = get_bg_pattern_colors(rand, c.pack_num);
            EXPECT_EQ(colors.bg1, tile_color(c.first));
            EXPECT_EQ(colors.ui_opaque, opaque(tile_color(c.ui))) << c.pack_num;
            seconds.insert(colors.bg2_number);
        }
        // Comparing whole sets checks both ways: no seed gives a second background outside the
        // list, and each listed one turns up within the 60 seeds.
        EXPECT_EQ(seconds, c.seconds) << c.pack_num;
    }
    EXPECT_EQ(get_bg_pattern_offsets(1), vec2(1.875F, 0.9375F));
    EXPECT_EQ(get_bg_pattern_offsets(3), vec2(-0.002F, 1.0625F));
}

TEST(Palette, TilesDifferFromEachOtherAndFromTheBackground) {
    std::ostringstream console;
    for (int pack_num = 1; pack_num <= 100; ++pack_num) {
        const PackPalette palette = make_palette(Random(pack_num), pack_num, codes_up_to(8), console);
        // Starting with both backgrounds makes the insert below fail for a tile that matches
        // either one, just as it does for a colour already taken by another tile. Either case
        // leaves fewer than 8 in tiles.
        std::set<int> used{palette.bg1_number, palette.bg2_number};
        std::set<int> tiles;
        for (int n = 1; n <= 16; ++n)
            for (const auto& entry : palette.tile1)
                if (entry.second == tile_color(n) && used.insert(n).second) tiles.insert(n);
        EXPECT_EQ(tiles.size(), 8U) << pack_num;
        // Each pair may not appear together among the main colours of one pack, though either may
        // appear alone.
        for (const auto& [a, b] : {std::pair{12, 1}, {11, 1}, {15, 5}, {14, 3}, {14, 7}, {10, 8}, {3, 7}})
            EXPECT_FALSE(tiles.count(a) && tiles.count(b)) << pack_num;
    }
    EXPECT_EQ(console.str(), "");

    // The codes needn't be consecutive: 3 and 7 are themselves the keys of the result.
    const PackPalette first = make_palette(Random(1), 1, {3, 7}, console);
    EXPECT_EQ(first.tile1.at(3), tile_color(1));
    EXPECT_EQ(first.tile2.at(7), tile_color(12));
}

// Worked out by hand from the rules, so that every device gives a pack the colours it has always had.
TEST(Palette, AGivenSourceAlwaysGivesTheSameColoursAndPatterns) {
    const struct {
        int pack_num, second_bg;
        // Entry 0 is for code 1, and each pair holds the tile1 number, then the tile2 number.
        std::array<std::pair<int, int>, 4> tiles;
        std::array<int, 4> starts;  ///< In 128ths.
    } cases[]{{3, 2, {{{3, 9}, {12, 15}, {10, 16}, {4, 6}}}, {10, 77, 204, 159}},
              {4, 5, {{{14, 16}, {13, 16}, {6, 15}, {15, 2}}}, {52, 176, 166, 117}},
              {10, 8, {{{13, 12}, {2, 8}, {16, 3}, {12, 16}}}, {116, 36, 84, 236}},
              {23, 6, {{{15, 12}, {10, 11}, {1, 16}, {13, 16}}}, {138, 69, 141, 101}}};
    std::ostringstream console;
    for (const auto& c : cases) {
        const PackPalette palette = make_palette(Random(c.pack_num), c.pack_num, codes_up_to(4), console);
        EXPECT_EQ(palette.bg2_number, c.second_bg) << c.pack_num;
        // A new Random with the same seed keeps the offsets independent of what make_palette drew.
        const PatternOffsets offsets = get_pattern_offsets(Random(c.pack_num), c.pack_num, codes_up_to(4));
        for (const Code code : codes_up_to(4)) {
            const auto [main, second] = c.tiles[code - 1];
            EXPECT_EQ(palette.tile1.at(code), tile_color(main)) << c.pack_num << ", code " << code;
            EXPECT_EQ(palette.tile2.at(code), tile_color(second)) << c.pack_num << ", code " << code;
            // Exact comparison works because 128 is a power of two: 77 stands for 0.6015625, which
            // a float holds exactly.
            EXPECT_EQ(offsets.tiles.at(code) * 128, c.starts[code - 1]) << c.pack_num;
        }
    }
}

TEST(Palette, AnyNumberOfCodesGetsColoursAndPatterns) {
    std::ostringstream console;
    const PackPalette palette = make_palette(Random(1), 5, codes_up_to(300), console);
    // The full match also shows that the message is printed once, not once for each code left
    // over.
    EXPECT_EQ(console.str(), "*** Couldn't allocate all colors! ***\n");
    EXPECT_EQ(palette.tile1.at(12), tile_color(12));
    EXPECT_EQ(palette.tile2.size(), 300U);
    EXPECT_EQ(get_pattern_offsets(Random(1), 5, codes_up_to(300)).tiles.size(), 300U);

    std::set<float> starts;
    for (const auto& entry : get_pattern_offsets(Random(1), 3, codes_up_to(100)).tiles) {
        // Starts are whole 128ths from 0 up to but not including 2, which makes 256 possible
        // values. So 100 codes can all differ, as checked below, but 300 could not.
        EXPECT_TRUE(entry.second >= 0 && entry.second < 2 && glm::fract(entry.second * 128) == 0);
        starts.insert(entry.second);
    }
    EXPECT_EQ(starts.size(), 100U);
}

}  // namespace
}  // namespace quorvel
