// The built programs, as a shell sees them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/run_program.hpp"

namespace quorvel {
namespace {

TEST(AssetPrograms, PrintTheirResultOrOneLineOfComplaint) {
    constexpr struct {
        const char* command;
        int status;
        const char* output;
        const char* complaint;
    } cases[] = {
        {"get_font", 0, "../fonts/Rubik-Italic.ttf\n", ""},
        {"get_font en", 0, "../fonts/SelectMono-Italic.otf\n", ""},
        {"get_font el bold", 0, "../fonts/NotoSans-Bold.ttf\n", ""},
        {"lang_glyphs de", 0, "0xa-0xa,.*,0xe4-0xe4,.*\n", ""},
        {"missing_translations", 0, "", ""},
        {"word_count", 0, ".*solution.*\n", ""},
        {"lang_glyphs", 1, "", "lang_glyphs: missing arg\n"},
        {"lang_glyphs xx", 1, "", "lang_glyphs: [^\n]*strings_xx.json[^\n]*\n"},
        {"gen_tiles", 1, "", "gen_tiles: [^\n]*tile_templates/bg.png[^\n]*\n"},
        {"word_count >/dev/full", 1, "", "word_count: cannot write to standard output\n"},
    };
    const TempFolder folder;
    for (const auto& [command, status, output, complaint] : cases) {
        SCOPED_TRACE(command);
        const ProgramResult result = run_program(command, folder.path());
        EXPECT_EQ(result.status, status);
        EXPECT_THAT(result.output, testing::MatchesRegex(output));
        EXPECT_THAT(result.complaint, testing::MatchesRegex(complaint));
    }
}

}  // namespace
}  // namespace quorvel
