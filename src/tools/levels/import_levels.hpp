#pragma once

#include <filesystem>
#include <iosfwd>

#include "runtime/data/data_files.hpp"

namespace quorvel {

/// Turns the drafts kept under `folder` into level files in that folder, trimmed and without what only the
/// editor needs. It takes the listed puzzle levels and then the adventure levels, and skips one that has a
/// level file but no draft. Nothing is written unless every draft is sound.
void import_levels(const DataFiles& files, const std::filesystem::path& folder, std::ostream& out);

}  // namespace quorvel
