/*
 * Builds puzzles from seeds and from a list that puts stored levels at chosen places, and checks
 * that they are repeatable, solvable and in order. The seeded tests call `gen_seeded_puzzle` with
 * a pack, a place and a number for the installation. The list tests write their own data files to
 * a temporary folder, make a `PackSource` over them and let it fill a `PackRecord`, one puzzle at
 * a time or all that are missing.
 */
#include "generator/pack.hpp"

#include <sstream>

#include <gmock/gmock.h>

#include "board/checks.hpp"
#include "board/level_file.hpp"
#include "board/matches.hpp"
#include "generator/pack_puzzle.hpp"
#include "support/boards.hpp"
#include "support/data_error.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

using testing::HasSubstr;

/// Data files with a pack list of their own and the one level TEST.
class PackList : public testing::Test {
protected:
    // May be called repeatedly in one test, as the malformed lists do, because `create_directory`
    // accepts a folder that already exists.
    PackSource source_with(const std::string& list) const {
        const DataFiles files(temp_.path());
        std::filesystem::create_directory(files.path("assets"));
        std::filesystem::create_directory(files.path("premade_levels"));
        write_file(files.path("assets/premade_packs.json"), list);
        PuzzleState level = board_from_text("1 1 2 1 2 2");
        level.solution = drags_from_text("1,3R");
        write_level_file(files.path("premade_levels/TEST.level"), level);
        return {files, 0};
    }

private:
    TempFolder temp_;
};

// A changed puzzle under this hash fails here even if it is just as solvable as the old one.
TEST(Packs, EveryPlayerGetsTheSamePuzzles) { EXPECT_EQ(shared_puzzles_hash(), pinned_puzzles_hash); }

TEST(Packs, EveryGeneratedPuzzleOfTheFirst200IsClearedByItsSolution) {
    for (int pack_num = 1; pack_num <= 200; ++pack_num) {
        for (int puzzle_num = 1; puzzle_num <= puzzles_per_pack; ++puzzle_num) {
            const PuzzleState puzzle = gen_seeded_puzzle(pack_num, puzzle_num, 1'700'000'000);
            SCOPED_TRACE(puzzle.name);
            EXPECT_EQ(data_error_of([&] { check_clears_board(puzzle, puzzle.solution.value()); }),
                      "no error");
            EXPECT_GE(puzzle.solution->size(), 2U);
            EXPECT_THAT(detect_matches(puzzle), testing::IsEmpty());
            EXPECT_TRUE(puzzle.num_rows <= 8 && puzzle.num_cols <= 7);
        }
    }
}

TEST(Packs, OnlyThoseAbove50DependOnTheInstallation) {
    EXPECT_EQ(gen_seeded_puzzle(50, 6, 1), gen_seeded_puzzle(50, 6, 2));
    // The same installation must get the same puzzle twice; otherwise the difference on the next
    // line would prove nothing.
    EXPECT_EQ(gen_seeded_puzzle(51, 1, 1), gen_seeded_puzzle(51, 1, 1));
    EXPECT_NE(gen_seeded_puzzle(51, 1, 1), gen_seeded_puzzle(51, 1, 2));
}

TEST_F(PackList, APackIsMadeOfLevelsAndSeedsAndSortedOnceItIsFull) {
    const PackSource source = source_with(R"({"2": {"5": "TEST"}})");
    PackRecord pack{.pack_num = 2};
    // Five of six puzzles leave the pack unsorted, so TEST, listed for place 5, still stands at
    // index 4.
    for (int made = 0; made < 5; ++made) source.add_next_puzzle(pack);
    EXPECT_EQ(pack.puzzles[0].name, "GEN-2-1");
    EXPECT_EQ(pack.puzzles[4].name, "TEST");

    // The sixth puzzle completes the pack, which is then sorted by number of drags and, among
    // equals, by name. TEST takes one drag, so it moves to the front and its `puzzle_num` changes
    // from 5 to 1.
    source.add_missing_puzzles(pack);
    ASSERT_EQ(pack.puzzles.size(), 6U);
    EXPECT_EQ(pack.puzzles[0].name, "TEST");
    const auto rank = [&](int n) {
        return std::pair(pack.puzzles[n].solution->size(), pack.puzzles[n].name);
    };
    for (int n = 0; n < 6; ++n) {
        EXPECT_EQ(pack.puzzles[n].pack_num, 2);
        EXPECT_EQ(pack.puzzles[n].puzzle_num, n + 1);
        EXPECT_TRUE(n == 0 || rank(n - 1) < rank(n));
    }
}

TEST_F(PackList, Pack1KeepsItsOrderAndOnlyGeneratedPuzzlesAreVerified) {
    const PackSource source = source_with(R"({"1": {"6": "TEST"}})");
    PackRecord pack;
    source.add_missing_puzzles(pack);
    // Sorting would have put TEST first, as its solution is a single drag.
    EXPECT_EQ(pack.puzzles.back().name, "TEST");

    std::ostringstream out;
    source.gen_pack_puzzle(1, 6, &out);
    EXPECT_EQ(out.str(), "");
    source.gen_pack_puzzle(1, 5, &out);
    EXPECT_THAT(out.str(), testing::AllOf(HasSubstr("total shapes: "), HasSubstr("SOLUTION OK!")));
}

TEST_F(PackList, AMalformedListIsAnErrorThatNamesIt) {
    // The error must come while the source is being made, before a puzzle is asked for.
    for (const char* list : {"[]", R"({"one": {}})", R"({"1": "TEST"})", R"({"1": {"1": "../TEST"}})"}) {
        EXPECT_THAT(data_error_of([&] { source_with(list); }), HasSubstr("premade_packs.json: ")) << list;
    }
}

}  // namespace
}  // namespace quorvel
