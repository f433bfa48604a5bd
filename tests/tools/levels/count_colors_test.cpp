/*
 * Writes two small levels and a level list into a temporary folder and compares the whole printed
 * count.
 */
#include "tools/levels/count_colors.hpp"

#include <gtest/gtest.h>

#include "board/level_file.hpp"
#include "runtime/data/files.hpp"
#include "support/boards.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

TEST(CountColors, PrintsEveryKindOfCodeInOrder) {
    const TempFolder folder;
    const DataFiles files(folder.path());
    for (const char* name : {"assets", "premade_levels"}) make_folder(files.path(name));
    write_file(files.path("assets/puzzle_levels.json"), R"(["BBBB", "AAAA"])");
    write_level_file(files.path("premade_levels/AAAA.level"), board_from_text("2062 . 9,9,65,9"));
    write_level_file(files.path("premade_levels/BBBB.level"), board_from_text("1662/9 10"));

    std::ostringstream out;
    count_colors(files, out);
    // Names keep the order of the list and codes are sorted as numbers, so 9 precedes 10. Each
    // side of each ring counts once: 9 has three sides in 9,9,65,9 and four in 1662/9, which makes
    // 7. The empty tile adds nothing.
    EXPECT_EQ(out.str(), "BBBB\nAAAA\n9: 7\n10: 4\n65: 1\n1662: 4\n2062: 4\n");
}

}  // namespace
}  // namespace quorvel
