/*
 * Keeps drafts in a storage under their level names, beside an index that holds the next name to
 * try and the level saved last. The index is read once, on construction; next_name then advances
 * only the copy in memory, and save writes it out together with the draft. A stored draft takes
 * precedence over the premade level of the same name.
 */
#include "tools/levels/draft_store.hpp"

#include <utility>

#include "board/level_file.hpp"
#include "runtime/data/fields.hpp"
#include "runtime/data/table_text.hpp"
#include "tools/levels/draft_text.hpp"

namespace quorvel {
namespace {

constexpr const char* index_name = "save_index";

// Counts up from the last letter and carries to the left: AAAB gives AAAC, and AAAZ gives AABA.
// When every letter is Z there is no successor, and it throws.
std::string successor(std::string name) {
    for (auto letter = name.rbegin(); letter != name.rend(); ++letter) {
        if (++*letter <= 'Z') return name;
        *letter = 'A';
    }
    throw DataError("reached name limit");
}

}  // namespace

FileStorage draft_storage(const std::filesystem::path& folder) { return {folder / "levels", ".sav"}; }

std::optional<Draft> load_draft(StateStorage& storage, const std::string& name) {
    check_level_name(name);
    const std::optional<std::string> text = storage.load(name);
    if (!text) return std::nullopt;
    return blaming(storage.location(name), [&] {
        Draft draft = draft_from_text(*text);
        // Saved or imported, it would replace the level whose name it bears.
        if (draft.state.name != name) throw DataError("the level in it is not named " + name);
        return draft;
    });
}

DraftStore::DraftStore(StateStorage& storage, DataFiles files) : storage_(storage), files_(std::move(files)) {
    const std::optional<std::string> text = storage.load(index_name);
    // Without an index the store starts at AAAA with no last level.
    if (!text) return;
    blaming(storage.location(index_name), [&] {
        const Json index = read_table_text(*text);
        Fields fields(index);
        next_name_ = fields.required("next_name", read_level_name);
        last_open_ = fields.optional("last_open", read_level_name);
    });
}

std::string DraftStore::next_name() {
    std::string name = next_name_;
    while (level_exists(files_, name) || storage_.load(name)) name = successor(name);
    // Moves past the name at once, so a second call gives another name even if the first was not
    // saved.
    next_name_ = successor(name);
    return name;
}

Draft DraftStore::load_puzzle(const std::string& name) const {
    if (std::optional<Draft> stored = load_draft(storage_, name)) return std::move(*stored);
    if (!level_exists(files_, name)) throw DataError("there is no level " + name);
    return {load_level(files_, name)};
}

void DraftStore::save(const Draft& draft) {
    // The draft goes first, so that the index never names a level that is not there.
    const std::string& name = draft.state.name;
    storage_.save(name, draft_to_text(draft));
    storage_.save(index_name, write_table_text({{"next_name", next_name_}, {"last_open", name}}));
    // Set only after both writes have succeeded.
    last_open_ = name;
}

}  // namespace quorvel
