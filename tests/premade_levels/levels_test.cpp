// Holds every file in premade_levels/, and the pack list that names them, to what the game relies on.

#include <map>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "board/checks.hpp"
#include "board/level_file.hpp"
#include "generator/pack.hpp"
#include "generator/pack_puzzle.hpp"
#include "generator/trim.hpp"
#include "support/boards.hpp"
#include "support/data_error.hpp"
#include "support/forgiving_chance.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// Directory iteration comes in no particular order, so the paths are sorted; the comparison with
// the tools' list relies on that order.
std::vector<fs::path> level_paths() {
    const fs::directory_iterator folder(DataFiles::beside_program().path("premade_levels"));
    std::vector<fs::path> paths(begin(folder), end(folder));
    std::sort(paths.begin(), paths.end());
    return paths;
}

/// Calls `check` with every level and its file.
template <class Check>
void for_each_level(Check check) {
    const std::vector<fs::path> paths = level_paths();
    // An empty folder would let the loop pass without checking anything. The assertion returns
    // from this helper alone, not from the test that called it.
    ASSERT_FALSE(paths.empty());
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path.filename());
        EXPECT_EQ(data_error_of([&] { check(read_level_file(path), path); }), "no error");
    }
}

TEST(PremadeLevels, HoldTheInvariants) {
    for_each_level([](const PuzzleState& level, const fs::path& path) {
        EXPECT_EQ(level_file_name(level.name), path.filename());
        EXPECT_THAT(level.mode, testing::AnyOf("puzzle", "adventure"));
        EXPECT_EQ(level.version, 2);
        EXPECT_EQ(level.match_sz, 3);
        EXPECT_TRUE(level.undo_stack.empty() && !level.pack_num && !level.puzzle_num);
        EXPECT_TRUE(level.num_rows <= 8 && level.num_cols <= 10);
        EXPECT_THAT(distinct_codes(level), testing::SizeIs(testing::AllOf(testing::Ge(2), testing::Le(14))));
        check_rings_are_whole(level);

        // Trimming works in place, so a copy is trimmed and compared; a level that still had
        // something to trim would differ.
        PuzzleState trimmed = level;
        trim_level(trimmed);
        EXPECT_TRUE(trimmed == level) << "not trimmed";

        for (const auto& field : level.extra.json().items()) {
            EXPECT_THAT(field.key(), testing::AnyOf("board_h", "board_w", "color_picker",
                                                    "color_picker_params", "tile_d", "tile_r"));
        }
        // This leaves only the lambda, so the next level is still checked.
        if (!level.solution) return;
        for (const SolutionStep& step : *level.solution)
            EXPECT_TRUE(!step.d1 && !step.d2 && step.extra.json().empty());
    });
}

TEST(PremadeLevels, AreWrittenBackByteForByte) {
    const TempFolder temp;
    for_each_level([&](const PuzzleState& level, const fs::path& path) {
        write_level_file(temp.path() / "copy", level);
        EXPECT_EQ(read_file(temp.path() / "copy"), read_file(path));
    });
}

TEST(PremadeLevels, CanBeCleared) {
    const DataFiles clearings(QUORVEL_TEST_DATA "/clearings");
    for_each_level([&](const PuzzleState& level, const fs::path&) {
        // Adventure levels are left out. A puzzle without a solution of its own is cleared with
        // the drags from the text file of its name in the clearings folder.
        if (level.mode != "puzzle") return;
        check_clears_board(
            level, level.solution ? *level.solution : drags_from_text(clearings.read(level.name + ".txt")));
    });
}

TEST(PremadeLevels, AreListedForTheToolsIfTheyArePuzzles) {
    std::vector<std::string> puzzles;
    for_each_level([&](const PuzzleState& level, const fs::path&) {
        if (level.mode == "puzzle") puzzles.push_back(level.name);
    });
    EXPECT_EQ(puzzle_levels(DataFiles::beside_program()), puzzles) << "in the order of their names";
}

TEST(PremadePacks, NameEachLevelOnceAndOnlyWhereItCanBePlayed) {
    const PackSource source(DataFiles::beside_program(), 0);
    EXPECT_EQ(source.premade_packs().at(1).size(), 6U) << "pack 1 has no colours for a generated puzzle";

    std::map<std::string, int> uses;
    for (const auto& [pack_num, slots] : source.premade_packs()) {
        for (const auto& [puzzle_num, name] : slots) {
            SCOPED_TRACE(name);
            // The count goes up before it is compared, so a second mention of a name gives 2 and
            // fails.
            EXPECT_EQ(++uses[name], 1);
            EXPECT_LE(pack_num, last_shared_pack);
            EXPECT_LE(puzzle_num, puzzles_per_pack);
            const PuzzleState level = source.gen_pack_puzzle(pack_num, puzzle_num);
            EXPECT_EQ(level.mode, "puzzle");
            EXPECT_TRUE(level.solution) << "hints, captions and the order of difficulty need one";
            EXPECT_TRUE(pack_num > 1 || distinct_codes(level).size() == 2)
                << "pack 1 has colours for two codes";
        }
    }
    for_each_level([&](const PuzzleState& level, const fs::path&) {
        // A count in the map is 0 or 1, so this works both ways: a level with a solution must be
        // named in some pack, and one without must be in none.
        EXPECT_EQ(uses.count(level.name), level.solution ? 1U : 0U)
            << "every level with a solution is played";
    });
}

/// Up to here a pack may hold a level that guessing usually clears.
constexpr int last_forgiving_pack = 10;

// The first board averages its three outcomes, (1 + 1 + 0) / 3; that is rounded, hence the
// tolerant comparison, while 0 and 1 are compared exactly.
TEST(ForgivingChance, IsTheAverageOverTheMovesThatStand) {
    // Of the three moves that stand, two clear the board and one strands a tile and a pair.
    EXPECT_DOUBLE_EQ(forgiving_chance(board_from_text("1 1 2 | . 2 1 | . . 2")), 2.0 / 3);
    EXPECT_EQ(forgiving_chance(board_from_text("1 2 1 2")), 0) << "no move stands";
    const DataFiles files = DataFiles::beside_program();
    EXPECT_EQ(forgiving_chance(load_level(files, "AAGG")), 1) << "no sequence of moves gets stuck";
}

// Keeps the greatest difficulty met so far and holds each later level to at least that, so the
// result depends on visiting the packs in ascending order.
TEST(PremadePacks, GrowHarderFromPackToPackAndStandAmongGeneratedPuzzles) {
    const PackSource source(DataFiles::beside_program(), 0);
    double hardest_so_far = 0;
    std::string hardest_name;
    for (const auto& [pack_num, slots] : source.premade_packs()) {
        // Pack 1 holds six premade levels, so the rule of one to a pack cannot apply to it; its
        // levels do not count towards the difficulty either.
        if (pack_num == 1) continue;
        EXPECT_EQ(slots.size(), 1U) << "pack " << pack_num << " is mostly generated";
        for (const auto& [puzzle_num, name] : slots) {
            const PuzzleState level = source.gen_pack_puzzle(pack_num, puzzle_num);
            // A solution of 6 steps with a chance of 0.5 gives a difficulty of 12, and 4 steps
            // with 0.25 gives 16. A chance of 0 would make it infinite, and each later level with
            // a finite one would then fail.
            const double chance = forgiving_chance(level);
            EXPECT_TRUE(pack_num <= last_forgiving_pack || chance < 0.5)
                << name << " in pack " << pack_num << " is cleared by most players who guess";
            // The solution's length, once for each try that a player who guesses needs on average.
            const double difficulty = static_cast<double>(level.solution.value().size()) / chance;
            // Levels that are equally hard may come in either order, whatever the rounding.
            EXPECT_GE(difficulty * (1 + 1e-9), hardest_so_far)
                << name << " in pack " << pack_num << " is easier than " << hardest_name << " before it";
            // A level let through by the tolerance, or one that failed, must not lower the mark,
            // or small drops could add up unnoticed from pack to pack.
            if (difficulty < hardest_so_far) continue;
            hardest_so_far = difficulty;
            hardest_name = name;
        }
    }
}

}  // namespace
}  // namespace quorvel
