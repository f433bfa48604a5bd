/*
 * Checks that a puzzle survives the way to text and back, and that a record which contradicts
 * itself is turned down with a message that says where. The tests start from a small played
 * puzzle, spoil or extend its JSON, and send it through the level file or the JSON functions.
 * Messages are matched in part, so their other words are free to change.
 */
#include "board/level_file.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "board/checks.hpp"
#include "board/puzzle_json.hpp"
#include "runtime/data/table_text.hpp"
#include "support/boards.hpp"
#include "support/data_error.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The move turns the board into 1 1 1 2 2 2, so the record holds a solution and an undo entry with
// its swap, cells and matches for the tests to spoil. It has 6 tiles of 4 sides, hence 24 cells.
Json played_puzzle() {
    PuzzleState state = board_from_text("1 1 2 1 2 2");
    state.solution = drags_from_text("1,3R");
    play_with_undo(state, state.solution->front());
    return puzzle_to_json(state);
}

TEST(LevelFile, ARecordThatDoesNotFitTogetherNamesFileAndCause) {
    const struct {
        const char* field;
        Json value;
        const char* cause;
    } cases[]{
        {"/num_cols", 5, "24 cells where the size needs 20"},
        {"/num_rows", 0, "num_rows is 0"},
        {"/num_rows", 2'000'000'000, "num_rows is 2000000000"},
        {"/depth", 4, "depth is 4"},
        {"/depth", "1", "depth: not a number"},
        {"/cells/3", 400, "400 is not a colour code"},
        {"/cells/3", -1, "-1 is not a colour code"},
        {"/name", "../X", "not four capital letters"},
        {"/solution/0/col2", 5, "solution: 1/3 and 1/5 are not neighbours"},
        {"/solution/0", {{"row1", 1}}, "solution: col1 is missing"},
        {"/undo_stack/0/swap/row1", -2'147'483'647, "undo_stack: "},
        {"/undo_stack/0/cells", Json::array(), "undo_stack: 0 cells"},
        {"/undo_stack/0/matches/0/row", 2, "off the board"},
        {"/undo_stack/0/matches/0/count", 2, "count is 2"},
    };
    const TempFolder temp;
    const auto path = temp.path() / "TEST.level";
    for (const auto& c : cases) {
        // Made anew for each case, so that the one changed field is the sole cause of the error.
        Json record = played_puzzle();
        record[Json::json_pointer(c.field)] = c.value;
        write_file(path, write_table_text(record));
        EXPECT_THAT(data_error_of([&] { read_level_file(path); }),
                    AllOf(HasSubstr("TEST.level"), HasSubstr(c.cause)));
    }
}

TEST(LevelFile, ANameIsCheckedBeforeItBecomesAPath) {
    // The lengths 0, 3 and 5, small letters, a path and a line break. The last must not reach the
    // message as it is, or it would split it.
    for (const char* name : {"", "AAA", "AAAAA", "aaba", "../A", "AA\nA"}) {
        EXPECT_THAT(data_error_of([&] { load_level(DataFiles::beside_program(), name); }),
                    AllOf(HasSubstr("four capital letters"), testing::Not(HasSubstr("\n"))));
    }
}

TEST(LevelFile, WhatCouldNotBeReadBackIsNotWritten) {
    const TempFolder temp;
    PuzzleState state = board_from_text("1 2");
    // Column 2 is the last, so this solution leads off the board.
    state.solution = drags_from_text("1,2R");
    EXPECT_THROW(write_level_file(temp.path() / "TEST.level", state), DataError);
    // The refusal has to come before a file is created, or a broken one would stay behind.
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
}

TEST(PuzzleJson, TheTextIsThatOfTheRecord) {
    PuzzleState state = puzzle_from_json(played_puzzle());
    // Compared after parsing, so layout and key order do not count.
    EXPECT_EQ(parse_json(puzzle_json_text(state)), puzzle_to_json(state));

    Json record = played_puzzle();
    // Unknown fields at three depths have to be kept and written again, with quotes in the key and
    // a null as the value, as the text needs escapes.
    for (const char* place : {"/later", "/undo_stack/0/later", "/undo_stack/0/swap/later"})
        record[Json::json_pointer(place)] = {{"\"quoted\"", nullptr}};
    record["name"] = "\\ \"1\"";
    state = puzzle_from_json(record);
    // Two undo entries need a separator between them; the empty stack below needs none.
    state.undo_stack.push_back(state.undo_stack.front());
    EXPECT_EQ(parse_json(puzzle_json_text(state)), puzzle_to_json(state));
    state.undo_stack.clear();
    EXPECT_EQ(parse_json(puzzle_json_text(state)), puzzle_to_json(state));
}

TEST(PuzzleJson, ADraftMayHaveRingsThatNoLevelMay) {
    // The first board has a ring with one side filled, the second a filled ring inside an empty
    // one. Both survive the round trip, though the check for levels turns them down.
    for (const char* board : {"1,0,0,0 2", "./1 2"}) {
        const PuzzleState draft = board_from_text(board);
        EXPECT_EQ(puzzle_from_json(puzzle_to_json(draft)), draft);
        EXPECT_THROW(check_rings_are_whole(draft), DataError) << board;
    }
}

}  // namespace
}  // namespace quorvel
