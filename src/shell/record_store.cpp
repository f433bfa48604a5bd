#include "shell/record_store.hpp"

#include <ostream>

#include <fmt/core.h>

#include "runtime/data/files.hpp"
#include "shell/record_text.hpp"

namespace quorvel {
namespace {

constexpr const char* record_name = "quorvel";

/// Gives the name of the copy. No earlier copy is overwritten, and none is made twice. Throws DataError when
/// a copy cannot be made, or an earlier one cannot be read.
std::string keep_damaged_copy(StateStorage& storage, const std::string& text) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", record_name, number);
        const std::optional<std::string> kept = storage.load(name);
        if (!kept) storage.save(name, text);
        if (!kept || kept == text) return name;
    }
}

/// A clear board offers no move, so it cannot be resumed; but it was solved.
void credit_solved_puzzle(GlobalState& global_state) {
    const std::shared_ptr<PuzzleState> puzzle = std::move(global_state.in_progress_game);
    const int puzzle_num = puzzle->puzzle_num.value();
    if (puzzle->pack_num == global_state.latest_pack && !contains(global_state.completed, puzzle_num))
        global_state.completed.push_back(puzzle_num);
}

/// A solved puzzle is credited to the current pack and followed by one of its puzzles, and the player may
/// have switched packs since this one was started.
void make_its_pack_current(GlobalState& global_state, const DataFiles& files) {
    const int pack_num = global_state.in_progress_game->pack_num.value();
    if (global_state.current_pack.pack_num != pack_num) global_state.current_pack = {.pack_num = pack_num};
    PackSource(files, global_state.unique_seed).add_missing_puzzles(global_state.current_pack);
}

}  // namespace

GlobalState init_global_state(const DataFiles& files, std::int64_t now) {
    GlobalState global_state{.unique_seed = now};
    PackSource(files, now).add_missing_puzzles(global_state.current_pack);
    global_state.in_progress_game = std::make_shared<PuzzleState>(global_state.current_pack.puzzles.front());
    return global_state;
}

GlobalState RecordStore::load(const DataFiles& files, std::int64_t now) {
    const std::optional<std::string> text = storage_.load(record_name);
    if (!text) return init_global_state(files, now);

    DecodedRecord decoded = decode_record(*text, files, now);
    GlobalState global_state =
        decoded.global_state ? std::move(*decoded.global_state) : init_global_state(files, now);
    if (const auto& puzzle = global_state.in_progress_game) {
        if (is_board_clear(*puzzle)) credit_solved_puzzle(global_state);
        else make_its_pack_current(global_state, files);
    }

    if (decoded.damage) {
        std::string kept;
        try {
            kept = "it is kept as " + storage_.location(keep_damaged_copy(storage_, *text));
        } catch (const DataError& error) {
            uncopied_damage_ = *text;
            kept = fmt::format("it could not be kept aside, and nothing is saved over it until it is: {}",
                               error.what());
        }
        console_ << fmt::format("The saved game is damaged ({}); {}\n", *decoded.damage, kept);
    }
    return global_state;
}

void RecordStore::save(const GlobalState& global_state) {
    try {
        if (uncopied_damage_) {
            const std::string copy = keep_damaged_copy(storage_, *uncopied_damage_);
            uncopied_damage_.reset();
            console_ << "The damaged saved game is now kept as " << storage_.location(copy) << '\n';
        }
        storage_.save(record_name, encode_record(global_state));
    } catch (const DataError& error) {
        console_ << "The game was not saved: " << error.what() << '\n';
    }
}

}  // namespace quorvel
