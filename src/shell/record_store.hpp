#pragma once

#include <cstdint>
#include <iosfwd>

#include "runtime/data/data_files.hpp"
#include "runtime/data/storage.hpp"
#include "shell/global_state.hpp"

namespace quorvel {

/// A first start's record: pack 1 with its first puzzle in progress. `now` is the wall clock in seconds.
GlobalState init_global_state(const DataFiles& files, std::int64_t now);

/// The stored record, or a new one when there is none. A damaged record is first copied aside, with one line
/// on the console, and whatever is sound in it is kept. When a puzzle is in progress, its pack is the
/// current one and has all its puzzles. A record that exists but cannot be read is a DataError.
GlobalState load_state(StateStorage& storage, const DataFiles& files, std::int64_t now,
                       std::ostream& console);

/// A failure costs one line on the console, and leaves the stored record as it was.
void save_state(const GlobalState& global_state, StateStorage& storage, std::ostream& console);

}  // namespace quorvel
