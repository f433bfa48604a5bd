#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/data/data_files.hpp"
#include "runtime/data/storage.hpp"
#include "tools/levels/draft.hpp"

namespace quorvel {

/// Where the drafts are kept of tools that were started in `folder`.
FileStorage draft_storage(const std::filesystem::path& folder = {});

/// Nothing when no draft of that name is stored. Throws a DataError that names the file.
std::optional<Draft> load_draft(StateStorage& storage, const std::string& name);

/// The stored drafts, and their index `save_index`. Whatever fails is a DataError.
class DraftStore {
public:
    /// The storage must outlive the store.
    DraftStore(StateStorage& storage, DataFiles files);

    /// The level that was saved last.
    const std::optional<std::string>& last_open() const { return last_open_; }

    /// Hands out AAAA, AAAB and so on, passing over names that have a draft or a level file.
    std::string next_name();

    /// The stored draft or else, without a history, the premade level. Saves nothing.
    Draft load_puzzle(const std::string& name) const;

    void save(const Draft& draft);

private:
    StateStorage& storage_;
    DataFiles files_;
    std::string next_name_ = "AAAA";
    std::optional<std::string> last_open_;
};

}  // namespace quorvel
