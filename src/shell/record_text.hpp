#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/data/data_files.hpp"
#include "shell/global_state.hpp"

namespace quorvel {

/// The stored form of the record: one JSON object.
std::string encode_record(const GlobalState& global_state);

struct DecodedRecord {
    std::optional<GlobalState> global_state;  ///< Absent when the text holds nothing of a record.
    std::optional<std::string> damage;        ///< The first thing that was wrong, if any was.
};

/// Keeps whatever is sound in a stored record, of this layout or the older one, and drops the rest. `now`
/// stands in for a lost `unique_seed`.
DecodedRecord decode_record(std::string_view text, const DataFiles& files, std::int64_t now);

}  // namespace quorvel
