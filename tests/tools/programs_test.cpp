// The built level tools, as a shell sees them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/level_file.hpp"
#include "runtime/data/image.hpp"
#include "support/run_program.hpp"

namespace quorvel {
namespace {

using testing::HasSubstr;

TEST(LevelPrograms, FailWithOneLine) {
    const TempFolder folder;
    const std::filesystem::path start = folder.path() / "start";
    make_folder(start / "levels");
    write_file(start / "levels/AABA.sav", "return {");
    // The thumbnails go to ../level_thumbs, seen from start. A plain file of that name keeps the
    // folder from being made.
    write_file(folder.path() / "level_thumbs", "in the way");

    expect_refusal("editor NONE", start, "editor: there is no level NONE");
    expect_refusal("editor ../x", start, "editor: .* four capital letters");
    expect_refusal("editor AABA", start, "editor: levels/AABA.sav: .*");
    expect_refusal("import_levels", start, "import_levels: levels/AABA.sav: .*");
    expect_refusal("gen_thumbnails", start, "gen_thumbnails: cannot make the folder ../level_thumbs: .*");
    // On Linux, writing to /dev/full fails as if the disk had no space left, which tests the check
    // on the output.
    expect_refusal("count_colors >/dev/full", start, "count_colors: cannot write to standard output");
    // Refusing a broken draft must leave its file as it was, so that it can still be repaired by
    // hand.
    EXPECT_EQ(read_file(start / "levels/AABA.sav"), "return {");
}

TEST(LevelPrograms, TheSoakTestReachesTheLastPuzzle) {
    const TempFolder folder;
    const ProgramResult result = run_program("test_puzzlegen_long", folder.path());
    EXPECT_EQ(result.status, 0) << result.complaint;
    EXPECT_TRUE(result.output.starts_with("TEST 1/1\n"));
    // Looks only at the text from the last TEST heading on, so the verification found there
    // belongs to the final puzzle and not to an earlier one.
    EXPECT_THAT(result.output.substr(result.output.rfind("TEST ")),
                testing::AllOf(testing::StartsWith("TEST 200/6\n"), HasSubstr("VERIFYING SOLUTION")));
}

TEST(LevelPrograms, EveryPuzzleLevelGetsAThumbnail) {
    const TempFolder folder;
    // The program runs one level down, so its ../level_thumbs lands inside the temporary folder
    // and is removed with it.
    make_folder(folder.path() / "start");
    const ProgramResult result = run_program("gen_thumbnails", folder.path() / "start");
    ASSERT_EQ(result.status, 0) << result.complaint;
    EXPECT_THAT(result.output, testing::EndsWith("TOTAL PUZZLES: 160\n"));

    for (const std::string& name : puzzle_levels(DataFiles::beside_program())) {
        const Image image = decode_png(read_required_file(folder.path() / "level_thumbs" / (name + ".png")));
        int opaque_pixels = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) opaque_pixels += image.pixel(x, y)[3] == 255;
            // Checks the left column and the top row in one loop by using y for both, which needs
            // an image at least as wide as it is high. Both alpha values must be 0 for the sum to
            // be 0.
            ASSERT_EQ(image.pixel(0, y)[3] + image.pixel(y, 0)[3], 0) << name << " has no margin";
        }
        // Guards against an empty picture, which would pass the margin check.
        EXPECT_GT(opaque_pixels, 500) << name;
    }
}

}  // namespace
}  // namespace quorvel
