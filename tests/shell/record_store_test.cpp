/*
 * Checks that the player's record survives saving and loading, and that damage to it costs as
 * little as possible. The fixture builds a game in mid-puzzle, encodes it, alters the JSON or its
 * text, stores that under the record's name and loads it again. Many tests then encode the result
 * once more to compare it with what they expect, and count the console lines, since a load that
 * finds damage reports it in one line while a sound one is silent. The last tests turn to storage
 * and data files that fail.
 */
#include "shell/record_store.hpp"

#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"
#include "shell/record_text.hpp"
#include "support/boards.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RecordStoreTest : public testing::Test {
protected:
    // The two times differ so that a seed read from the record can be told from one newly taken
    // from the clock. Both are beyond the range of a 32-bit int, so a seed squeezed into one would
    // show.
    static constexpr std::int64_t first_start = 4'000'000'000;
    static constexpr std::int64_t now = 5'000'000'000;

    /// One move into the hardest puzzle of the newest pack.
    GlobalState mid_game(int pack_num = 57) const {
        // The completed puzzles are out of numerical order on purpose: a load that sorted them
        // would be noticed.
        GlobalState state{.current_pack = {.pack_num = pack_num},
                          .latest_pack = pack_num,
                          .completed = {5, 2},
                          .ticked = {5},
                          .hint_levels = {2},
                          .unique_seed = first_start,
                          .sfx_muted = true,
                          .language = "de"};
        PackSource(files, first_start).add_missing_puzzles(state.current_pack);
        state.current_pack.atlas = {"UE5H", std::vector<AtlasSprite>(6, {.s2 = 0.125, .width = 200})};
        // A copy, so that the moves played on it leave the pack's own puzzle untouched.
        state.in_progress_game = std::make_shared<PuzzleState>(state.current_pack.puzzles.back());
        play_next_move(state);
        return state;
    }

    static void play_next_move(GlobalState& state) {
        PuzzleState& puzzle = *state.in_progress_game;
        // The length of the undo stack serves as the index of the next drag in the solution. That
        // holds only while every move so far came from the solution, and the puzzle must have one.
        play_with_undo(puzzle, puzzle.solution->at(puzzle.undo_stack.size()));
    }

    // Parsed from the encoded text, so tests compare and damage what is really written rather than
    // the state in memory.
    static Json stored(const GlobalState& state) { return parse_json(encode_record(state)); }

    // Goes past encode_record and the store's own save, so the text may hold anything. The console
    // is emptied first, which makes console_lines count this load alone; copies that earlier loads
    // set aside stay in storage.
    GlobalState load_text(const std::string& text) {
        storage.save("quorvel", text);
        console.str("");
        return records.load(files, now);
    }
    GlobalState load(const Json& record) { return load_text(record.dump()); }

    int console_lines() const { return static_cast<int>(split_text(console.str(), '\n').size()); }

    const DataFiles files = DataFiles::beside_program();
    MemoryStorage storage;
    std::ostringstream console;
    // Works on the storage and the console above, so it has to be declared after them: members are
    // constructed in order and destroyed in reverse.
    RecordStore records{storage, console};
};

/// Refuses what it is told to, as a full disk or a browser's storage may.
struct FailingStorage : MemoryStorage {
    std::optional<std::string> load(const std::string& name) override {
        if (name == unreadable) throw DataError("cannot read " + name);
        return MemoryStorage::load(name);
    }
    void save(const std::string& name, std::string_view text) override {
        // Throws before the base class is reached, so a failed save leaves the earlier text in
        // place.
        if (full) throw DataError("cannot write " + name + ": the disk is full");
        MemoryStorage::save(name, text);
    }

    bool full = false;
    std::string unreadable;
};

TEST_F(RecordStoreTest, AFirstStartPlaysACopyOfTheFirstPuzzleAndWritesNothing) {
    const GlobalState state = records.load(files, now);
    EXPECT_EQ(state.latest_pack, 1);
    EXPECT_EQ(state.unique_seed, now);
    ASSERT_EQ(state.current_pack.puzzles.size(), 6U);
    EXPECT_EQ(*state.in_progress_game, state.current_pack.puzzles[0]);
    // Equal in value but a separate object, because moves change the game and must not change the
    // pack.
    EXPECT_NE(state.in_progress_game.get(), state.current_pack.puzzles.data());
    EXPECT_EQ(storage.load("quorvel"), std::nullopt);
    EXPECT_EQ(console.str(), "");
}

TEST_F(RecordStoreTest, WhatIsSavedIsLoaded) {
    const GlobalState saved = mid_game();
    records.save(saved);
    const GlobalState loaded = records.load(files, now);
    EXPECT_EQ(loaded.current_pack, saved.current_pack);
    EXPECT_EQ(*loaded.in_progress_game, *saved.in_progress_game);
    EXPECT_EQ(loaded.latest_pack, 57);
    EXPECT_THAT(loaded.completed, ElementsAre(5, 2));
    EXPECT_THAT(loaded.ticked, ElementsAre(5));
    EXPECT_THAT(loaded.hint_levels, ElementsAre(2));
    EXPECT_EQ(loaded.unique_seed, first_start);
    EXPECT_EQ(loaded.language, "de");
    EXPECT_TRUE(loaded.sfx_muted && !loaded.fullscreen);
    // A flag that is off is left out of the text and read back as off.
    EXPECT_FALSE(stored(loaded).contains("fullscreen"));
    EXPECT_EQ(console.str(), "");
}

TEST_F(RecordStoreTest, TheAtlasTextComesBackWhateverItHolds) {
    // The text need not be base64. Quotes, backslashes and tabs have to be escaped in JSON, and
    // the others must pass through unchanged.
    for (const std::string atlas : {"", "iVBORw0KGgo+/==", "a \"quote\", a \\, a\ttab, \u00e9 and \x7f"}) {
        GlobalState saved = mid_game();
        saved.current_pack.atlas->atlas_base64 = atlas;
        const GlobalState loaded = load_text(encode_record(saved));
        EXPECT_EQ(loaded.current_pack, saved.current_pack) << atlas;
        EXPECT_EQ(*loaded.in_progress_game, *saved.in_progress_game);
        EXPECT_EQ(console.str(), "");
    }
}

TEST_F(RecordStoreTest, EveryShippedPuzzleIsAcceptedAtEveryMove) {
    const PackSource source(files, first_start);
    for (const auto& listed : source.premade_packs()) {
        GlobalState state{.current_pack = {.pack_num = listed.first}, .latest_pack = listed.first};
        source.add_missing_puzzles(state.current_pack);
        for (const PuzzleState& puzzle : state.current_pack.puzzles) {
            if (puzzle.name.starts_with("GEN")) continue;
            state.in_progress_game = std::make_shared<PuzzleState>(puzzle);
            // Covers the board before the first move as well, and stops at the clear board, which
            // a load does not resume.
            for (; !is_board_clear(*state.in_progress_game); play_next_move(state)) {
                EXPECT_EQ(decode_record(encode_record(state), files, now).damage, std::nullopt)
                    << puzzle.name;
            }
        }
    }
}

TEST_F(RecordStoreTest, UnknownFieldsSurviveAtEveryLevel) {
    Json record = stored(mid_game());
    for (const std::string place :
         {"", "/current_pack", "/current_pack/puzzles/1", "/current_pack/puzzles/1/solution/0",
          "/current_pack/sprites/2", "/in_progress_game", "/in_progress_game/undo_stack/0",
          "/in_progress_game/undo_stack/0/swap", "/in_progress_game/undo_stack/0/matches/1"}) {
        // The value holds a null and a fraction, so a field that is kept but tidied up would be
        // noticed too.
        record[Json::json_pointer(place + "/later")] = {place, nullptr, 1.5};
    }
    // The diff is a list of patch steps, empty when both are equal; on failure it names just the
    // places that differ, not two whole records.
    EXPECT_EQ(Json::diff(record, stored(load(record))), Json::array());
    EXPECT_EQ(console.str(), "");
}

TEST_F(RecordStoreTest, AStoredMatchNeedsNoMoreThanUndoReadsBack) {
    Json record = stored(mid_game());
    Json& matches = record["in_progress_game"]["undo_stack"][0]["matches"];
    for (Json& match : matches) {
        for (const char* name : {"l", "t", "r", "b", "index"}) match.erase(name);
    }
    // Undo does not read this field, so even nonsense in it is no damage and comes back as it was.
    matches[1]["l"] = "red";
    EXPECT_EQ(Json::diff(record, stored(load(record))), Json::array());
    EXPECT_EQ(console.str(), "");

    for (const char* read_back : {"row", "col", "count"}) {
        Json damaged = record;
        damaged["in_progress_game"]["undo_stack"][0]["matches"][0].erase(read_back);
        // Without any one of these three the move could not be taken back, so the whole game in
        // progress is given up.
        EXPECT_EQ(load(damaged).in_progress_game, nullptr) << read_back;
        EXPECT_EQ(console_lines(), 1);
    }
}

TEST_F(RecordStoreTest, TheOlderLayoutIsMigrated) {
    // Here the lists of progress lie inside the current pack and there is no latest_pack, which is
    // taken from pack_num. Where both places hold hint_levels, the list in the pack wins: 5, not
    // 1.
    Json older = parse_json(R"({"unique_seed": 9, "hint_levels": [1], "current_pack":
        {"pack_num": 7, "num_puzzles": 6, "completed": [2, 5], "ticked": [2], "hint_levels": [5]}})");
    EXPECT_EQ(stored(load(older)),
              parse_json(R"({"unique_seed": 9, "latest_pack": 7, "completed": [2, 5], "ticked": [2],
        "hint_levels": [5], "current_pack": {"pack_num": 7, "num_puzzles": 6, "puzzles": []}})"));

    // With its own list gone the pack falls back on the outer hint_levels, while ticked has no
    // such second place and comes out empty.
    older["current_pack"].erase("ticked");
    older["current_pack"].erase("hint_levels");
    const GlobalState state = load(older);
    EXPECT_THAT(state.ticked, IsEmpty());
    EXPECT_THAT(state.hint_levels, ElementsAre(1));
    EXPECT_EQ(console.str(), "");
}

TEST_F(RecordStoreTest, ThePackOfThePuzzleInProgressBecomesCurrentAndComplete) {
    GlobalState state = mid_game();
    const std::vector<PuzzleState> puzzles = state.current_pack.puzzles;
    for (const int chosen : {3, 57}) {
        state.current_pack = {.pack_num = chosen};
        // Leaves a pack with a single puzzle: for 3 it is the wrong pack, for 57 the right one but
        // incomplete. The seed equals the record's, so the load can fill up pack 57 with the very
        // puzzles it had before.
        PackSource(files, first_start).add_next_puzzle(state.current_pack);
        const GlobalState loaded = load(stored(state));
        EXPECT_EQ(loaded.current_pack.pack_num, 57);
        EXPECT_EQ(loaded.current_pack.puzzles, puzzles);
        EXPECT_EQ(console.str(), "");
    }
}

TEST_F(RecordStoreTest, TheNewestPackIsTheHighestThatTheRecordShowsAndItsListsStayWithIt) {
    const GlobalState sound = mid_game();
    const struct {
        int latest_pack;
        int current_pack;
        // Whenever the three numbers disagree the highest becomes the newest pack, but the current
        // pack follows the game. From 57, 58, 57 the load makes 58 the newest and 57 the current
        // one.
        int game_pack;  ///< 0 for none in progress.
    } cases[]{{17, 57, 57}, {17, 57, 0}, {5, 3, 57}, {57, 58, 57}, {57, 57, 58}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.latest_pack, c.current_pack, c.game_pack));
        Json damaged = stored(sound);
        damaged["latest_pack"] = c.latest_pack;
        damaged["current_pack"]["pack_num"] = c.current_pack;
        if (c.game_pack) damaged["in_progress_game"]["pack_num"] = c.game_pack;
        else damaged.erase("in_progress_game");

        const GlobalState loaded = load(damaged);
        EXPECT_EQ(loaded.latest_pack, std::max({c.latest_pack, c.current_pack, c.game_pack}));
        EXPECT_THAT(loaded.completed, ElementsAre(5, 2));
        EXPECT_THAT(loaded.ticked, ElementsAre(5));
        EXPECT_THAT(loaded.hint_levels, ElementsAre(2));
        if (c.game_pack) {
            ASSERT_NE(loaded.in_progress_game, nullptr);
            EXPECT_EQ(loaded.in_progress_game->undo_stack, sound.in_progress_game->undo_stack);
            EXPECT_EQ(loaded.current_pack.pack_num, c.game_pack);
        } else {
            EXPECT_EQ(loaded.current_pack, sound.current_pack);
        }
        // Numbers that contradict each other count as damage even though nothing is lost, so the
        // original is set aside.
        EXPECT_THAT(console.str(), HasSubstr("kept as"));
        EXPECT_EQ(console_lines(), 1);
    }
}

TEST_F(RecordStoreTest, AMoveCaughtBeforeItsRemovalIsFinished) {
    GlobalState state = mid_game();
    PuzzleState& puzzle = *state.in_progress_game;
    const PuzzleState finished = puzzle;
    // Rebuilds the moment between a swap and the removal of its matches: the cells from before the
    // move, with the swap applied, while the undo stack already holds the move. The load has to
    // carry out the removal and arrive at the finished board.
    puzzle.cells = puzzle.undo_stack.back().cells;
    apply_swap(puzzle, puzzle.undo_stack.back().swap);
    EXPECT_EQ(*load(stored(state)).in_progress_game, finished);
    EXPECT_EQ(console.str(), "");
}

TEST_F(RecordStoreTest, AClearBoardIsCreditedToItsOwnPackAndNotResumed) {
    GlobalState state = mid_game();
    while (!is_board_clear(*state.in_progress_game)) play_next_move(state);
    EXPECT_EQ(load(stored(state)).in_progress_game, nullptr);
    // The puzzle solved is number 6 of pack 57, the newest, so 6 joins the list.
    EXPECT_THAT(load(stored(state)).completed, ElementsAre(5, 2, 6));
    // The list of completed puzzles belongs to the newest pack. With 58 as the newest, a puzzle of
    // pack 57 must not be entered there, or number 6 of pack 58 would seem solved.
    state.latest_pack = 58;
    EXPECT_THAT(load(stored(state)).completed, ElementsAre(5, 2));
}

TEST_F(RecordStoreTest, DamageCostsOnlyThePieceThatItIsIn) {
    const Json sound = stored(mid_game());
    // In a merge patch null removes a key. Damage anywhere in the current pack costs just its
    // atlas, because its puzzles can be made again from the data files.
    const Json no_atlas = parse_json(R"({"current_pack": {"atlas_base64": null, "sprites": null}})");
    const Json no_game = parse_json(R"({"in_progress_game": null})");
    const Json no_loss = Json::object();
    const Json empty_board(sound["in_progress_game"]["cells"].size(), 0);
    // Lists are cleaned entry by entry: from 5, 5, 0, 7, "x", 2 remain 5 and 2, without the
    // duplicate, the numbers outside 1 to 6 and the text. When completed is lost altogether, 5
    // still returns, because a ticked puzzle must be a completed one.
    const struct {
        const char* field;
        Json value;
        Json loss;  ///< As a merge patch.
    } cases[]{
        {"/latest_pack", "57", no_loss},
        {"/latest_pack", 0, no_loss},
        {"/latest_pack", max_pack_num + 1, no_loss},
        {"/completed", {5, 5, 0, 7, "x", 2}, no_loss},
        {"/completed", nullptr, {{"completed", {5}}}},
        {"/ticked", 3, {{"ticked", Json::array()}}},
        {"/sfx_muted", "yes", {{"sfx_muted", nullptr}}},
        {"/language", 7, {{"language", nullptr}}},
        {"/unique_seed", 1e300, {{"unique_seed", now}}},
        {"/current_pack", "gone", no_atlas},
        {"/current_pack/pack_num", 56, no_atlas},
        {"/current_pack/num_puzzles", 2'000'000'000, no_atlas},
        {"/current_pack/puzzles", Json::array(), no_atlas},
        {"/current_pack/puzzles/6", sound["current_pack"]["puzzles"][5], no_atlas},
        {"/current_pack/puzzles/5", sound["in_progress_game"], no_atlas},
        {"/current_pack/puzzles/1/puzzle_num", 1, no_atlas},
        {"/current_pack/puzzles/1/mode", "adventure", no_atlas},
        {"/current_pack/puzzles/1/solution", Json::array(), no_atlas},
        {"/current_pack/puzzles/5/cells", empty_board, no_atlas},
        {"/current_pack/sprites", Json::array(), no_atlas},
        {"/current_pack/atlas_base64", nullptr, no_atlas},
        {"/in_progress_game", 1, no_game},
        {"/in_progress_game/puzzle_num", 7, no_game},
        {"/in_progress_game/match_sz", 4, no_game},
        {"/in_progress_game/cells", empty_board, no_game},
        {"/in_progress_game/undo_stack", Json::array(), no_game},
        {"/in_progress_game/undo_stack/0/matches", Json::array(), no_game},
        {"/in_progress_game/undo_stack/1", sound["in_progress_game"]["undo_stack"][0], no_game},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field + (" = " + c.value.dump().substr(0, 40)));
        Json damaged = sound;
        // The pack has puzzles 0 to 5 and the game one move, so the cases that set puzzle 6 or
        // undo step 1 append an entry.
        damaged[Json::json_pointer(c.field)] = c.value;
        Json expected = sound;
        expected.merge_patch(c.loss);
        EXPECT_EQ(Json::diff(expected, stored(load(damaged))), Json::array());
        EXPECT_EQ(console_lines(), 1);
    }
}

TEST_F(RecordStoreTest, APuzzleThatItsPackCouldNotShowOrThatTrapsThePlayerIsDropped) {
    const struct {
        int pack_num;
        std::string board;
        const char* solution;
        bool kept;
        int latest_pack = 2;  // While it is 1 there is no menu button to leave a puzzle by.
    } cases[]{
        {2, "1 1 2 1 2 2 3 3 3", "1,3R", true},
        {1, "1 1 2 1 2 2 3 3 3", "1,3R", false},
        {2, "1 1 2 1 2 2 . . . . . . . . . . . . . . .", "1,3R", false},
        {2, "1 1 2 1 2 2,0,2,2", "1,3R", false},
        {2, "1 2", nullptr, true},
        {1, "1 2", nullptr, false, 1},
    };
    GlobalState state = mid_game();
    for (const auto& c : cases) {
        state.latest_pack = c.latest_pack;
        state.current_pack = {.pack_num = c.latest_pack};
        // Assigns through the pointer, so the old puzzle goes with its undo stack and solution,
        // and the pack and puzzle numbers have to be set anew. A board without a solution is kept
        // when the newest pack is 2, where the player can leave it, but not when it is 1.
        PuzzleState& puzzle = *state.in_progress_game = board_from_text(c.board);
        puzzle.pack_num = c.pack_num;
        puzzle.puzzle_num = 1;
        if (c.solution) puzzle.solution = drags_from_text(c.solution);
        EXPECT_EQ(load(stored(state)).in_progress_game != nullptr, c.kept) << c.board;
    }
}

TEST_F(RecordStoreTest, AFileCutShortOrGarbledKeepsItsProgress) {
    const std::string text = encode_record(mid_game());
    // Relies on the encoder writing the small fields of progress before the game. Damage from here
    // on cannot touch them, so they must all be read back.
    const std::size_t bulk = text.find("\"in_progress_game\"");
    for (std::size_t at = bulk; at < text.size(); at += text.size() / 40) {
        // Each place is tried twice: the text ends there, or one byte becomes a control character,
        // which JSON allows nowhere unescaped.
        for (const std::string& damaged : {text.substr(0, at), std::string(text).replace(at, 1, "\x01")}) {
            const GlobalState state = load_text(damaged);
            EXPECT_EQ(state.latest_pack, 57);
            EXPECT_THAT(state.completed, ElementsAre(5, 2));
            EXPECT_EQ(state.unique_seed, first_start);
            EXPECT_EQ(console_lines(), 1);
        }
    }
}

TEST_F(RecordStoreTest, TheAtlasIsWrittenLastAndARecordCutInItLosesNothingElse) {
    GlobalState state = mid_game();
    play_next_move(state);
    // An unknown field in the pack must be written before the atlas as well, or a cut in the atlas
    // would take it along.
    state.current_pack.extra = ExtraFields(parse_json(R"({"later": [1, 2]})"));
    // As long as a real one.
    const std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string& atlas = state.current_pack.atlas->atlas_base64;
    Random rand(3);
    // Random counts from 1, hence the - 1 for the index.
    for (int i = 0; i < 240'000; ++i) atlas.push_back(digits[rand.integer(64) - 1]);
    const std::string text = encode_record(state);
    // Behind the atlas come only its closing quote and the braces of the pack and the record.
    // These are the 3 characters subtracted below to find where the atlas starts.
    ASSERT_TRUE(text.ends_with(atlas + "\"}}"));

    GlobalState without_atlas = state;
    without_atlas.current_pack.atlas.reset();
    const std::string expected = encode_record(without_atlas);
    const std::size_t start = text.size() - atlas.size() - 3;
    // Each step is an eighth of what remains, so the cuts crowd towards the end: the first step is
    // about 30,000 characters, and the last 15 positions are all tried, including those between
    // the closing quote and the braces.
    for (std::size_t at = start; at < text.size(); at += std::max<std::size_t>(1, (text.size() - at) / 8)) {
        SCOPED_TRACE(at - start);
        const GlobalState loaded = load_text(text.substr(0, at));
        EXPECT_EQ(encode_record(loaded), expected);
        EXPECT_EQ(console_lines(), 1);
    }
}

TEST_F(RecordStoreTest, WhateverAFieldHoldsTheResultIsASoundRecord) {
    const Json sound = stored(mid_game(1));
    const Json leaves = sound.flatten();
    const Json junk =
        parse_json(R"([null, true, -1, 0, 1, 2, 3, 2021, 2147483647, 1e300, 0.5, "", [], {}, [[1]]])");
    // A fixed seed repeats the same 400 rounds, so a failure can be reproduced.
    Random rand(1);
    for (int round = 0; round < 400; ++round) {
        // Starts from a random leaf and climbs one level at a time with a chance of one half, so
        // the junk replaces whole lists and objects too, and now and then the entire record.
        Json::json_pointer field(
            std::next(leaves.begin(), rand.integer(static_cast<int>(leaves.size())) - 1).key());
        while (!field.empty() && rand.integer(2) == 1) field.pop_back();
        Json damaged = sound;
        damaged[field] = junk[rand.integer(static_cast<int>(junk.size())) - 1];
        SCOPED_TRACE(field.to_string() + " = " + damaged[field].dump());

        const GlobalState state = load(damaged);
        EXPECT_LE(state.current_pack.pack_num, state.latest_pack);
        EXPECT_TRUE(!state.in_progress_game || state.current_pack.has_all_puzzles());
        // One load must be enough to heal the record: what it returns is encoded and read again
        // without any damage.
        EXPECT_EQ(decode_record(encode_record(state), files, now).damage, std::nullopt);
    }
}

TEST_F(RecordStoreTest, EachDamagedFileIsKeptOnceAndNeverOverwritten) {
    const std::string deep(100'000, '[');
    // The same text comes twice in a row and must get one copy, not two: the four loads leave
    // copies 1, 2 and 3.
    for (const std::string& text : {std::string(), deep, deep, std::string("7")}) {
        EXPECT_NE(load_text(text).in_progress_game, nullptr);
        // Loading alone does not touch the record, however damaged; it is replaced by a later save
        // at the earliest.
        EXPECT_EQ(storage.load("quorvel"), text);
    }
    EXPECT_THAT(console.str(), HasSubstr("quorvel.damaged-3"));
    EXPECT_EQ(storage.load("quorvel.damaged-1"), "");
    EXPECT_EQ(storage.load("quorvel.damaged-2"), deep);
    EXPECT_EQ(storage.load("quorvel.damaged-3"), "7");
}

TEST_F(RecordStoreTest, ADamagedRecordThatCannotBeKeptAsideIsPlayedButNotWrittenOverUntilItIs) {
    Json record = stored(mid_game());
    record["ticked"] = 3;
    const std::string damaged = record.dump();
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "a full disk" : "an earlier copy that cannot be read");
        FailingStorage failing;
        failing.save("quorvel", damaged);
        // An older copy already holds the first name, so the new one has to become number 2. In
        // the second round this copy cannot be read, and the store cannot tell whether it holds
        // the same text.
        failing.save("quorvel.damaged-1", "older");
        failing.full = full;
        failing.unreadable = full ? "" : "quorvel.damaged-1";
        console.str("");
        RecordStore store(failing, console);

        GlobalState state = store.load(files, now);
        ASSERT_NE(state.in_progress_game, nullptr);
        EXPECT_THAT(state.completed, ElementsAre(5, 2));
        EXPECT_THAT(console.str(), HasSubstr("could not be kept aside"));
        EXPECT_EQ(console_lines(), 1);
        // Each attempt tries again to set the damaged text aside, fails and gives up with one
        // line, which makes 1 + 2 = 3. The damaged record is still the only copy, so writing over
        // it would lose it for good.
        for (int save = 0; save < 2; ++save) store.save(state);
        EXPECT_EQ(failing.load("quorvel"), damaged);
        EXPECT_EQ(failing.load("quorvel.damaged-2"), std::nullopt);
        EXPECT_EQ(console_lines(), 3);

        failing.full = false;
        failing.unreadable.clear();
        play_next_move(state);
        // The first save sets the damaged text aside, says so in the fourth line and then writes
        // the record. The second has nothing left to set aside, so there is neither a third copy
        // nor a fifth line.
        for (int save = 0; save < 2; ++save) store.save(state);
        EXPECT_EQ(failing.load("quorvel.damaged-1"), "older");
        EXPECT_EQ(failing.load("quorvel.damaged-2"), damaged);
        EXPECT_EQ(failing.load("quorvel.damaged-3"), std::nullopt);
        EXPECT_EQ(failing.load("quorvel"), encode_record(state));
        EXPECT_THAT(console.str(), HasSubstr("now kept as quorvel.damaged-2"));
        EXPECT_EQ(console_lines(), 4);
    }
}

TEST_F(RecordStoreTest, AnUnreadableRecordIsAnErrorAndAFailedSaveIsOneLine) {
    const TempFolder temp;
    // A folder where the file should be can be neither read nor written as one.
    std::filesystem::create_directory(temp.path() / "quorvel.json");
    FileStorage blocked(temp.path(), ".json");
    RecordStore blocked_records(blocked, console);
    // This must not pass for a first start, or the new game would later be saved in place of a
    // record that is merely out of reach. A failed save, by contrast, does not throw, so play can
    // go on.
    EXPECT_THROW(blocked_records.load(files, now), DataError);

    blocked_records.save(mid_game());
    EXPECT_EQ(console_lines(), 1);
    EXPECT_THAT(console.str(), HasSubstr("quorvel.json"));
}

TEST_F(RecordStoreTest, MissingDataFilesAreNotTakenForADamagedRecord) {
    const TempFolder empty;
    records.save(mid_game());
    // The record is sound and the data files are missing, so the load has to fail as a whole and
    // leave no copy marked as damaged.
    EXPECT_THROW(records.load(DataFiles(empty.path()), now), DataError);
    EXPECT_EQ(storage.load("quorvel.damaged-1"), std::nullopt);
}

}  // namespace
}  // namespace quorvel
