#pragma once

#include <filesystem>
#include <ostream>

namespace quorvel {

/// Makes images of fine grain from the templates in "../assets/tile_templates", as seen from `folder`, and
/// writes them into `folder`, naming each in `log`:
///
/// - "bg.png", transparent, the size of its template;
/// - "tiles.png", a sheet of the five tile templates' shapes, described in "tiles.table".
///
/// A template that cannot be read is a DataError, and then nothing is written.
void gen_tiles(const std::filesystem::path& folder, std::ostream& log);

}  // namespace quorvel
