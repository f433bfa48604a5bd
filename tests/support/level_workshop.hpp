#pragma once

#include <string>

#include "runtime/data/files.hpp"
#include "support/temp_folder.hpp"
#include "tools/levels/draft_store.hpp"

namespace quorvel {

/// A folder to run the level tools in. Its data are the shipped levels, under a list of the test's choosing.
struct LevelWorkshop {
    explicit LevelWorkshop(const std::string& puzzle_levels_json) {
        make_folder(files.path("assets"));
        write_file(files.path("assets/puzzle_levels.json"), puzzle_levels_json);
        create_directory_symlink(DataFiles::beside_program().path("premade_levels"),
                                 files.path("premade_levels"));
    }

    TempFolder folder;
    DataFiles files{folder.path() / "data"};
    FileStorage storage = draft_storage(folder.path());
};

}  // namespace quorvel
