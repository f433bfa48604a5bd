/*
 * Imports drafts into level files in a temporary folder and checks the files, the printed report
 * and the refusals. store writes a draft with a wide empty border under a given name, and import
 * runs the tool and returns its complaint, or "no error" when it succeeds. The two tests cover a
 * complete run and runs that stop at a later draft.
 */
#include "tools/levels/import_levels.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "board/level_file.hpp"
#include "support/boards.hpp"
#include "support/data_error.hpp"
#include "support/level_workshop.hpp"
#include "tools/levels/draft_text.hpp"

namespace quorvel {
namespace {

using testing::HasSubstr;

class ImportLevels : public testing::Test, protected LevelWorkshop {
protected:
    ImportLevels() : LevelWorkshop(R"(["BBBB", "AABA", "CCCC"])") {}

    void store(const std::string& name, const std::string& solution = "2,2R") {
        // The content starts at row 2 and column 2, so trimming also has to shift the solution:
        // 2,2R becomes 1,1R.
        Draft draft{board_from_text(". . . . | . 1/2 3 . | . . . 1/2/3")};
        draft.state.name = name;
        draft.state.mode = "inf";
        draft.state.solution = drags_from_text(solution);
        draft.state.extra =
            ExtraFields({{"bg_color1", 1}, {"color_map", 2}, {"puzzle_mode", true}, {"own", 3}});
        // Empties the corner tile, which has three rings, through the history. The trimmed level
        // must not keep its row, column or depth.
        for (int k = 1; k <= 3; ++k) draft.erase_ring({3, 4});
        storage.save(name, draft_to_text(draft));
    }

    std::string import() {
        return data_error_of([&] { import_levels(files, folder.path(), printed); });
    }

    std::ostringstream printed;
};

TEST_F(ImportLevels, WritesEachDraftTrimmedAndInTheModeOfItsList) {
    for (const char* name : {"BBBB", "CCCC", "AAFO"}) store(name);
    ASSERT_EQ(import(), "no error");

    PuzzleState expected = board_from_text("1/2 3");
    expected.name = "BBBB";
    expected.solution = drags_from_text("1,1R");
    // Of the four extra fields only own survives the import.
    expected.extra = ExtraFields(Json{{"own", 3}});
    EXPECT_EQ(read_level_file(folder.path() / "BBBB.level"), expected);
    // AAFO is not in the list given to the workshop, which makes it an adventure level.
    EXPECT_EQ(read_level_file(folder.path() / "AAFO.level").mode, "adventure");

    // AABA was given no draft, which is reported as skipped and is not an error.
    EXPECT_THAT(printed.str(), HasSubstr("levels/BBBB.sav\nskipped AABA"));
    EXPECT_FALSE(exists(folder.path() / "AABA.level"));
}

TEST_F(ImportLevels, ReplacesNoFileWhenALaterDraftIsMissingOrUnsound) {
    store("BBBB");
    // Any text will do here, as long as a replaced file can be told from an untouched one.
    write_file(folder.path() / "BBBB.level", "as it was");
    EXPECT_THAT(import(), HasSubstr("CCCC has neither a level file nor"));
    storage.save("CCCC", "return {cells = ");
    EXPECT_THAT(import(), HasSubstr("CCCC.sav: "));
    // In this draft 1,1 is an empty tile, so the solution's only drag has nothing to move.
    store("CCCC", "1,1R");
    EXPECT_THAT(import(), HasSubstr("CCCC.sav: solution: "));
    // BBBB is sound and comes first in the list, yet it was not written in any of the three runs:
    // the drafts are checked before the first file is replaced.
    EXPECT_EQ(read_file(folder.path() / "BBBB.level"), "as it was");
}

}  // namespace
}  // namespace quorvel
