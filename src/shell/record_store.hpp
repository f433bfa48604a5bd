#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "runtime/data/data_files.hpp"
#include "runtime/data/storage.hpp"
#include "shell/global_state.hpp"

namespace quorvel {

/// A first start's record: pack 1 with its first puzzle in progress. `now` is the wall clock in seconds.
GlobalState init_global_state(const DataFiles& files, std::int64_t now);

/// Loads and saves the record. A damaged record is never written over before a copy of it has been kept
/// aside.
class RecordStore {
public:
    /// Both must outlive this.
    RecordStore(StateStorage& storage, std::ostream& console) : storage_(storage), console_(console) {}

    /// The stored record, or a new one when there is none. A damaged record is first copied aside, with one
    /// line on the console, and whatever is sound in it is kept. When a puzzle is in progress, its pack is
    /// the current one and has all its puzzles. A record that exists but cannot be read is a DataError.
    GlobalState load(const DataFiles& files, std::int64_t now);

    /// A failure costs one line on the console, and leaves the stored record as it was. So does a failure to
    /// copy aside a damaged record that could not be copied when it was loaded, which each save tries first.
    void save(const GlobalState& global_state);

private:
    StateStorage& storage_;
    std::ostream& console_;
    std::optional<std::string> uncopied_damage_;  ///< The text of a damaged record that has no copy yet.
};

}  // namespace quorvel
