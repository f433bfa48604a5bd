// Whatever is stored, a record comes of it on which the game runs, and which is sound once it has been saved.

#include <set>

#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"
#include "shell/record_store.hpp"
#include "shell/record_text.hpp"
#include "support/host/game_rig.hpp"
#include "view/thumbnails.hpp"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t max_size);

namespace quorvel {
namespace {

/// Loading its sounds, fonts and shaders takes far longer than a trial, so one game is given every record.
GameRig& running_game() {
    static GameRig* const rig = [] {
        auto* const made = new GameRig;
        made->host.visible = false;
        made->host.has_audio = false;
        made->start();
        made->driver().frame_length = 0.1;
        return made;
    }();
    return *rig;
}

void play_a_little(GameRig& rig) {
    rig.driver().frame();
    if (!rig.shows<GameState>()) return rig.driver().wait(0.3);

    // Held on to, since the last move of a puzzle leads to another screen.
    const auto gs = std::static_pointer_cast<GameState>(rig.game().shared_from_this());
    rig.press_undo();
    gs->view.finish_animation();
    const PuzzleState& puzzle = *gs->state;
    if (!puzzle.solution || puzzle.undo_stack.size() >= puzzle.solution->size()) return;
    rig.drag((*puzzle.solution)[puzzle.undo_stack.size()]);
    gs->view.finish_animation();
}

void try_record(std::string_view text) {
    GameRig& rig = running_game();
    Shell& shell = rig.shell();
    MemoryStorage storage;
    storage.save("quorvel", text);
    std::ostringstream console;
    GlobalState loaded = RecordStore(storage, console).load(shell.files, rig.host.clock);

    // Most damage is mended into a record that has been played already.
    static std::set<std::size_t> played;
    if (!played.insert(std::hash<std::string>()(encode_record(loaded))).second) return;

    shell.root_scene.remove_children();
    rig.record() = std::move(loaded);
    const Strings strings(shell.files, choose_language(rig.record().language, "C"));
    decode_thumbnails(rig.record().current_pack);
    rig.app().game.start_main(true);
    play_a_little(rig);

    shell.save_state();
    rig.stored_record();
    rig.host.printed.str("");
}

/// The way down ends early now and then, so that whole lists and records are picked too.
Json& pick_value(Json& value, Random& random) {
    if (!value.is_structured() || value.empty()) return value;
    Json& entry = *std::next(value.begin(), random.integer(static_cast<int>(value.size())) - 1);
    return random.integer(6) == 1 ? entry : pick_value(entry, random);
}

void change_a_value(Json& record, Random& random) {
    static const Json extremes = Json::parse(
        R"([null, true, "", "inf", "../x", [], {}, 0.5, 1e300, -1, 0, 100000, 2147483647, 9223372036854775807])");
    // These two hold nearly everything, and would seldom be picked among the other fields.
    const char* const part = random.integer(2) == 1 ? "in_progress_game" : "current_pack";
    Json& within = record.contains(part) && random.integer(4) > 1 ? record[part] : record;
    const Json other = pick_value(record, random);
    Json& value = pick_value(within, random);

    const int choice = random.integer(8);
    if (choice == 1) value = extremes[random.integer(static_cast<int>(extremes.size())) - 1];
    else if (choice <= 4 && value.is_structured() && !value.empty())
        value.erase(std::next(value.begin(), random.integer(static_cast<int>(value.size())) - 1));
    else if (choice <= 6 && value.is_array() && !value.empty()) value.push_back(Json(value.back()));
    else if (choice <= 6 && value.is_number_integer())
        value = value.get<int>() ^ (1 << (random.integer(10) - 1));
    else value = other;
}

}  // namespace
}  // namespace quorvel

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    quorvel::try_record({data, size});
    return 0;
}

/// Changed bytes seldom leave well-formed JSON, so most changes are made to values instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    using namespace quorvel;
    Random random(seed);
    Json record = salvage_json_fields({data, size});
    if (record.empty() || random.integer(4) == 1) return LLVMFuzzerMutate(data, size, max_size);
    change_a_value(record, random);
    return record.dump().copy(data, max_size);
}
