#pragma once

#include <string>
#include <string_view>

#include "tools/levels/draft.hpp"

namespace quorvel {

/// A draft's stored form: the level's table text, with the further fields `editor_mode` and `editor_undo`.
std::string draft_to_text(const Draft& draft);

/// Brings an older record up to date. Throws DataError unless the level fits together and every item of its
/// history can be undone on it.
Draft draft_from_text(std::string_view text);

}  // namespace quorvel
