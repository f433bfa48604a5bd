/*
 * Checks the string-table tools against JSON files that each test writes into its own temporary
 * folder. add_table puts a language's table where the DataFiles member looks for it, and the tool
 * under test reads it back through that same object. A test may rewrite a table and ask again, as
 * the loop over malformed ones does.
 */
#include "tools/assets/translations.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/data/files.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Translations : public testing::Test {
protected:
    void add_table(const std::string& language, std::string_view json) {
        std::filesystem::create_directories(files.path("assets/strings"));
        write_file(files.path("assets/strings/strings_" + language + ".json"), json);
    }

    TempFolder folder;
    // Built from folder's path, so it has to stay declared after folder.
    DataFiles files{folder.path()};
};

TEST_F(Translations, GlyphsOfAnEmptyTableAreTheEnglishOnesAndTheExtras) {
    // The JSON escape gives a real newline, hence 0xa in the result. The braces count as glyphs
    // too: 0x7b joins the letters 0x61-0x7a in one range.
    add_table("en", R"({"greeting": "Hi\n{you}"})");
    add_table("nl", "{}");
    EXPECT_EQ(lang_glyphs(files, "nl"),
              "0xa-0xa,0x21-0x21,0x23-0x24,0x28-0x29,0x2c-0x3b,0x3f-0x3f,0x41-0x5a,0x5f-0x5f,0x61-0x7b,"
              "0x7d-0x7d,0xa3-0xa3,0xa5-0xa5,0x111-0x111,0xe3f-0xe3f,0x20a6-0x20a6,0x20ac-0x20ac,"
              "0x20b1-0x20b1,0x20b8-0x20b8\n");
}

TEST_F(Translations, GlyphsComeFromTheLanguagesOwnTextWhereEnglishHasTheKey) {
    add_table("en", R"({"translated": "x", "untranslated": "q"})");
    // The translated text replaces x, q is the English fallback, and z is left out because English
    // has no such key. Repeated and unordered characters merge into 0x3041-0x3043.
    add_table("ja",
              R"({"translated": "ぃあぁあ𠮷", "unused": "z", "digits": "一", "punct": "", "alpha": ""})");
    EXPECT_EQ(lang_glyphs(files, "ja"), "0x71-0x71,0x3041-0x3043,0x4e00-0x4e00,0x20bb7-0x20bb7\n");
}

TEST_F(Translations, MissingTextsAreListedWithTheLanguagesThatLackThem) {
    add_table("en", R"({"done": "Done", "tip": "Two\nlines", "title": "Title",
                        "website": "w", "digits": "0", "currencies": "$", "punct": "!"})");
    add_table("zh-Hans", R"({"done": "好"})");
    add_table("de", R"({"done": "Fertig", "title": ""})");
    add_table("en-GB", "{}");
    // Comma, space, semicolon and underscore separate languages, but a hyphen does not. en-US has
    // no table and still causes no error, and the empty en-GB table is not reported.
    EXPECT_EQ(missing_translations(files, "en,en-US, zh-Hans;en-GB_de"),
              "tip (zh-Hans,de,)   Two lines\n"
              "title (zh-Hans,)   Title\n");
    EXPECT_EQ(missing_translations(files, "en en-GB"), "");
}

TEST_F(Translations, WordCountPrintsTheEnglishTextsWithoutKeys) {
    add_table("en", R"({"a": "One", "b": "Two\nlines"})");
    EXPECT_EQ(word_count(files), "One\nTwo\nlines\n");
}

TEST_F(Translations, AMissingOrMalformedTableIsAnErrorThatNamesIt) {
    const auto names = [](const char* file) { return ThrowsMessage<DataError>(HasSubstr(file)); };
    EXPECT_THAT([&] { word_count(files); }, names("strings_en.json"));

    // With English in place, the errors below can only come from the other table.
    add_table("en", "{}");
    EXPECT_THAT([&] { lang_glyphs(files, "ko"); }, names("strings_ko.json"));
    EXPECT_THAT([&] { missing_translations(files, "en-GB"); }, names("strings_en-GB.json"));
    for (const char* json : {"{", R"(["text"])", R"({"key": 1})"}) {
        add_table("de", json);
        EXPECT_THAT([&] { lang_glyphs(files, "de"); }, names("strings_de.json")) << json;
    }
}

}  // namespace
}  // namespace quorvel
