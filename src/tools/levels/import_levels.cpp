/*
 * Turns stored drafts into level files. It goes through the puzzle levels and then the adventure
 * levels, loads the draft of each, gives it its mode, drops obsolete fields, trims and checks it.
 * A level without a draft is skipped if it already has a level file, and otherwise stops the
 * import. Only the state is taken over, so the edit history stays behind in the draft.
 */
#include "tools/levels/import_levels.hpp"

#include <ostream>

#include <nlohmann/json.hpp>

#include "board/checks.hpp"
#include "board/level_file.hpp"
#include "dormant/puzzles/adventure_levels.hpp"
#include "generator/trim.hpp"
#include "runtime/data/files.hpp"
#include "tools/levels/draft_store.hpp"

namespace quorvel {
namespace {

struct ListedLevel {
    std::string name;
    // Points to a string literal, so it needs no owner.
    const char* mode;
};

std::vector<ListedLevel> listed_levels(const DataFiles& files) {
    std::vector<ListedLevel> levels;
    for (const std::string& name : puzzle_levels(files)) levels.push_back({name, "puzzle"});
    for (const AdventureLevel& level : adventure_levels()) levels.push_back({level.name, "adventure"});
    return levels;
}

PuzzleState process_level(PuzzleState state, const char* mode) {
    state.mode = mode;
    Json fields = state.extra.json();
    // Erasing a field that is absent does nothing, so levels may lack some or all of these.
    for (const char* obsolete : {"bg_color1", "bg_color2", "color_map", "puzzle_mode"})
        fields.erase(obsolete);
    state.extra = ExtraFields(std::move(fields));
    trim_level(state);
    // Trimming can leave a solution from before the edits off the board.
    check_fits_together(state);
    return state;
}

}  // namespace

void import_levels(const DataFiles& files, const std::filesystem::path& folder, std::ostream& out) {
    FileStorage storage = draft_storage(folder);
    std::vector<PuzzleState> levels;
    for (const ListedLevel& level : listed_levels(files)) {
        const std::string location = storage.location(level.name);
        if (const std::optional<Draft> draft = load_draft(storage, level.name)) {
            out << location << '\n';
            // Wrapped in blaming so that a failed check names the draft's location.
            levels.push_back(blaming(location, [&] { return process_level(draft->state, level.mode); }));
        } else if (level_exists(files, level.name) || exists(folder / level_file_name(level.name))) {
            out << "skipped " << level.name << ": it has a level file and no " << location << '\n';
        } else {
            throw DataError(level.name + " has neither a level file nor " + location);
        }
    }
    // Writing waits until every level has been processed, so a draft that fails its checks leaves
    // all level files as they were.
    for (const PuzzleState& level : levels) write_level_file(folder / level_file_name(level.name), level);
}

}  // namespace quorvel
