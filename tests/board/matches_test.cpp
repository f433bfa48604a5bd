/*
 * Pins down which tiles count as matched, how many rings a match takes and when a board is past
 * saving. Boards are written as text, with rings from the outermost inwards between slashes and
 * sides between commas. The group rules run through two routes, the full search and the question
 * asked of one tile at a time, and both must name the same tiles.
 */
#include "board/matches.hpp"

#include <iterator>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "support/boards.hpp"

namespace quorvel {
namespace {

/// "11 12": row and column of each matched tile, in the order found.
std::string matched_tiles(const std::string& board, bool ignore_dots = false) {
    // Row and column are joined without a separator, so boards here stay below ten each way.
    std::string text;
    for (const MatchRecord& match : detect_matches(board_from_text(board), ignore_dots)) {
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", match.row, match.col);
    }
    return text;
}

/// The same tiles as a set, each found by asking whether a match holds it alone.
std::set<std::string> tiles_with_match_through(const std::string& board) {
    const PuzzleState state = board_from_text(board);
    std::set<std::string> tiles;
    for_each_tile(state, [&](Tile tile) {
        // A new set for each tile, so that no answer leans on tiles put in earlier.
        TileSet start(state);
        start.insert(tile);
        if (has_match_through(state, start)) tiles.insert(fmt::format("{}{}", tile.row, tile.col));
    });
    return tiles;
}

// Splits at white space and drops the order, for comparison with the other set. An empty text
// gives an empty set.
std::set<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

TEST(Matches, FindsGroupsOfThreeOrMore) {
    // The first side of a ring faces left and the third right. In "3 3,3,7,7 7" the middle tile
    // meets 3 on its left and 7 on its right, so one group spans two colours. The depth-first case
    // starts at 12, goes to 13, backs up to 22 and on to 21 and 31; the second group starts at 23,
    // then takes 33 and 32.
    const struct {
        const char* rule;
        const char* board;
        const char* matched;
    } cases[]{
        {"three in a row", "5 5 5", "11 12 13"},
        {"two are too few", "5 5 6", ""},
        {"empty places match nothing", ". . . .", ""},
        {"corners and row ends do not touch", "6 5 5 | 5 7 6", ""},
        {"depth first, group after group", "6 5 5 | 5 5 7 | 5 7 7", "12 13 22 21 31 23 33 32"},
        {"a two-colour ring links its colours", "3 3,3,7,7 7", "11 12 13"},
        {"only the touching sides count", "3 7,3,3,3 3", ""},
        {"fixed and entangled sides match by colour", "1867 7 2127", "11 12 13"},
        {"a pair of dots joins", "5,5,65,5 65,5,5,5 5", "11 12 13"},
        {"a dot does not pair with its plain colour", "5 65,5,5,5 5 5", ""},
        {"nor with another dot", "5 5 5,5,85,5 65,5,5,5 5 5", ""},
        {"a dot at the edge excludes its tile only", "65,5,5,5 5 5 5", "12 13 14"},
        {"exclusion spreads backwards", "5 5 5,5,65,5 65,5,85,5 85,65,5,5", ""},
        {"an empty place joins nothing, not even a side of colour 0", "5 5,5,1620,5 .", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(matched_tiles(c.board), c.matched) << c.rule;
        EXPECT_EQ(tiles_with_match_through(c.board), words(c.matched)) << c.rule;
    }
    // With dots ignored, 65 joins a plain 5 where it would otherwise exclude its tile.
    EXPECT_EQ(matched_tiles("5 65,5,5,5 5", true), "11 12 13");
}

TEST(Matches, CountsTheRingsThatRepeatTheOuterOne) {
    // Counting goes inwards and stops at the first ring that differs, so the last 4 of "4/5/4" is
    // not reached. One differing side is enough to end it, while a fixed or entangled 4 counts as
    // 4.
    const std::pair<std::string, int> cases[]{
        {"4/4/1864", 3}, {"4/4/5", 2},    {"4/5/4", 1},       {"4/144/4", 1},
        {"4/./.", 1},    {"2044/4/.", 2}, {"4/4,4,4,5/4", 1},
    };
    for (const auto& [tile, count] : cases) {
        // Two plain 4s complete the group; the tile in question comes first, so it is match 0.
        EXPECT_EQ(detect_matches(board_from_text(tile + " 4 4")).at(0).count, count) << tile;
    }
    // Row 1, column 3 and two rings, followed by the sides of the outer ring in order.
    EXPECT_EQ(detect_matches(board_from_text("4 4 4,5,6,7/4,5,6,7")).at(2),
              (MatchRecord{1, 3, 2, 4, 5, 6, 7, 17}));
    EXPECT_EQ(detect_matches(board_from_text("1620/. 1620 1620")).at(0).count, 1)
        << "an empty ring of colour 0";
}

// Two 5s can't make a group of three. In "5 5 6 6 6 . 5" the third 5 lies beyond an empty place,
// on an island of its own. A fixed 1625 does not make up the number for plain 5s.
TEST(Matches, AnIslandShortOfACodeIsHopeless) {
    const std::pair<const char*, bool> cases[]{
        {". .", false},          {"5 6 5 | 6 5 6", false}, {"5 5 6 6 6", true},
        {"5 5 6 6 6 . 5", true}, {"5 5 1625", true},       {"5/6 5/7 5,8,8,8", false},
    };
    for (const auto& [board, hopeless] : cases)
        EXPECT_EQ(state_obviously_impossible(board_from_text(board)), hopeless) << board;
}

}  // namespace
}  // namespace quorvel
