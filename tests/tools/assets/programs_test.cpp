// The built programs, as a shell sees them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_program.hpp"

namespace quorvel {
namespace {

TEST(AssetPrograms, PrintTheirResult) {
    // The outputs are patterns that must match the whole text. For German they ask for the line
    // break, 0xa, and for ä, 0xe4, each as a range of its own.
    constexpr struct {
        const char* command;
        const char* output;
    } cases[] = {
        {"get_font", "../fonts/Rubik-Italic.ttf\n"},
        {"get_font en", "../fonts/SelectMono-Italic.otf\n"},
        {"get_font el bold", "../fonts/NotoSans-Bold.ttf\n"},
        {"lang_glyphs de", "0xa-0xa,.*,0xe4-0xe4,.*\n"},
        {"missing_translations", ""},
        {"word_count", ".*solution.*\n"},
    };
    // The folder is empty, so these commands cannot depend on files in the one they run in.
    const TempFolder folder;
    for (const auto& [command, output] : cases) {
        SCOPED_TRACE(command);
        const ProgramResult result = run_program(command, folder.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.output, testing::MatchesRegex(output));
        EXPECT_EQ(result.complaint, "");
    }
}

TEST(AssetPrograms, FailWithOneLine) {
    const TempFolder folder;
    EXPECT_EQ(expect_refusal("lang_glyphs", folder.path(), "lang_glyphs: missing arg"), "");
    EXPECT_EQ(expect_refusal("lang_glyphs xx", folder.path(), "lang_glyphs: .*strings_xx.json.*"), "");
    // Fails because the empty folder has no templates.
    EXPECT_EQ(expect_refusal("gen_tiles", folder.path(), "gen_tiles: .*tile_templates/bg.png.*"), "");
    // Every write to /dev/full fails. This redirection stands inside the one that run_program adds
    // and wins over it, so the collected output stays empty.
    EXPECT_EQ(
        expect_refusal("word_count >/dev/full", folder.path(), "word_count: cannot write to standard output"),
        "");
}

}  // namespace
}  // namespace quorvel
