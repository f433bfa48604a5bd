/*
 * Checks the choice of font file from a table of languages and kinds, including regional codes,
 * empty strings and a kind that has no file of its own.
 */
#include "tools/assets/font_files.hpp"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(GetFont, ChoosesByLanguageAndKind) {
    // Some rows pin down fallbacks: "fancy" gives the same file as an empty kind does in English,
    // and Japanese italic gives the regular face.
    constexpr struct {
        const char *language, *kind, *path;
    } cases[] = {
        {"en", "bold", "../fonts/Rubik-Bold.ttf"},
        {"en", "italic", "../fonts/Rubik-Italic.ttf"},
        {"en", "", "../fonts/SelectMono-Italic.otf"},
        {"en-GB", "fancy", "../fonts/SelectMono-Italic.otf"},
        {"en-US", "title", "../fonts/Rubik-Italic.ttf"},
        {"de", "regular", "../fonts/Rubik-Regular.ttf"},
        {"", "", "../fonts/Rubik-Italic.ttf"},
        {"el", "title", "../fonts/NotoSans-Italic.ttf"},
        {"ru", "regular", "../fonts/NotoSans-Regular.ttf"},
        {"ja", "italic", "../fonts/NotoSansCJKjp-Regular.otf"},
        {"ko", "title", "../fonts/NotoSansCJKkr-Regular.otf"},
        {"zh-Hans", "bold", "../fonts/NotoSansCJKsc-Bold.otf"},
        {"zh-Hant", "regular", "../fonts/NotoSansCJKtc-Regular.otf"},
    };
    for (const auto& [language, kind, path] : cases) {
        EXPECT_EQ(get_font(language, kind), path) << language << ' ' << kind;
    }
}

}  // namespace
}  // namespace quorvel
