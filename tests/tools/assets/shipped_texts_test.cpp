// Checks the string tables and font atlases in assets/ against each other. After a change to a table,
// `scripts/make-assets fonts` brings the atlases up to date.

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/data/image.hpp"
#include "runtime/data/utf8.hpp"
#include "shell/supported_languages.hpp"
#include "tools/assets/translations.hpp"

namespace quorvel {
namespace {

// Has to agree with the files named fonts_*.json in assets/fonts, which a test below compares with
// it both ways.
constexpr const char* atlas_languages[] = {"de", "el", "en",    "en-GB", "es", "fr",      "it",     "ja",
                                           "ko", "nl", "pt-BR", "pt-PT", "ru", "zh-Hans", "zh-Hant"};

/// How a text is drawn, and the room that it has there in units.
struct Place {
    // A key among the atlas's "faces".
    const char* face;
    // Turns the face's own measure into the units of the width: at 0.5, a line of 680 just fills
    // 340.
    double scale;
    double width;
    // Counted by the line breaks in the text itself.
    int lines;
};

constexpr Place caption{"regular32", 0.5, 340, 2};
constexpr Place single_line{"regular32", 0.5, 340, 1};
constexpr Place toggle_label{"regular32", 0.5, 130, 1};
constexpr Place popup_answer{"regular32", 0.5, 150, 1};
// At this scale a line may measure 600 in the face, since 600 * 0.45 = 270.
constexpr Place menu_row{"regular64", 0.45, 270, 1};
constexpr Place heading{"bold32", 0.5, 340, 1};
constexpr Place half_of_a_title{"bold96", 0.5, 340, 1};

/// Any other text is a caption.
constexpr std::pair<std::string_view, Place> places[] = {
    {"tutorial_hint", single_line},
    {"more_levels_coming_soon", single_line},
    {"show_solution", toggle_label},
    {"end_solution", toggle_label},
    {"use_hint_confirm", {"regular32", 0.5, 310, 3}},
    {"hint_confirm_no", popup_answer},
    {"hint_confirm_yes", popup_answer},
    {"sfx", menu_row},
    {"privacy", menu_row},
    {"credits", menu_row},
    {"game_by_credit", heading},
    {"testing_credit", heading},
    {"global", heading},
    {"friends", heading},
    {"options", {"bold96", 0.38, 340, 1}},
    {"infinite", half_of_a_title},
    {"hard", half_of_a_title},
};

// A key that is not listed is held to a caption's room, so a new text is checked even before it
// has an entry.
Place place_of(std::string_view key) {
    for (const auto& [name, place] : places) {
        if (name == key) return place;
    }
    return caption;
}

// The atlases list glyphs by code point in decimal: 'A' is "65".
std::string key_of(char32_t character) { return std::to_string(static_cast<std::uint32_t>(character)); }

// The width of the longest line in the face's measure, before any scale. A character that the face
// lacks makes at() throw, which fails the test.
double widest_line(const Json& face, std::string_view text) {
    double widest = 0;
    double pen = 0;
    for (const char32_t character : decode_utf8(text)) {
        // The last number of a glyph's entry is how far it moves the pen. A line break sends the
        // pen back to 0, so advances of 10 and 12, a break and then 8 give 22.
        pen = character == '\n' ? 0 : pen + face.at("chars").at(key_of(character)).back().get<double>();
        widest = std::max(widest, pen);
    }
    return widest;
}

/// The characters that the face has no glyph for, or one that is not as it should be: ink within an empty
/// border, or no ink at all for a blank.
std::string faulty_glyphs(const Json& face, const Image& image, std::string_view text) {
    const auto is_sound = [&](char32_t character) {
        const auto glyph = face.at("chars").find(key_of(character));
        if (glyph == face.at("chars").end()) return false;
        // Reads the first four numbers of the entry and leaves the rest, such as the advance.
        const auto [left, top, width, height] = glyph->get<std::array<int, 4>>();
        // Has to come before the loops, which would otherwise read outside the image.
        if (left + width > image.width || top + height > image.height) return false;
        bool has_ink = false;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The atlas measures from the top and the image's rows count from the bottom: in
                // an image 100 high, a glyph at top 10 begins in row 89.
                if (*image.pixel(left + x, image.height - 1 - top - y) == 0) continue;
                if (x == 0 || y == 0 || x == width - 1 || y == height - 1) return false;
                has_ink = true;
            }
        }
        // True when exactly one holds: the glyph has ink, or the character is a blank. A blank of
        // no size passes, since the loops find nothing in it.
        return has_ink != (character == ' ' || character == U'\u00a0');
    };
    std::string faulty;
    for (const char32_t character : decode_utf8(text)) {
        // A line break is never drawn, so it needs no glyph.
        if (character == '\n' || is_sound(character)) continue;
        // A character is listed as often as it occurs, ä as "U+00E4 ". An empty result means that
        // all is well.
        faulty += fmt::format("U+{:04X} ", static_cast<std::uint32_t>(character));
    }
    return faulty;
}

std::string printable_ascii() {
    std::string text;
    for (char character = ' '; character <= '~'; ++character) text += character;
    return text;
}

class ShippedTexts : public testing::Test {
protected:
    Json read_atlas(const std::string& code) const {
        return files.read_json("assets/fonts/fonts_" + code + ".json");
    }

    Image read_image(const Json& atlas) const {
        // One channel is enough, as the glyph check looks only at a pixel's first byte.
        return decode_png(files.read("assets/fonts/" + atlas.at("image").get<std::string>()), Image::Grey);
    }

    /// A language without a table shows English.
    Translation texts_shown_in(const std::string& language) const {
        const bool has_table = files.exists("assets/strings/strings_" + language + ".json");
        return read_translation(files, has_table ? language : "en");
    }

    DataFiles files = DataFiles::beside_program();
};

TEST_F(ShippedTexts, EverySupportedLanguageHasEveryText) {
    // The function returns a report of what is missing, so an empty one is the pass.
    EXPECT_EQ(missing_translations(files, get_supported_languages_conf_str()), "");
}

TEST_F(ShippedTexts, EveryCharacterHasAGlyphInEachFaceThatCouldDrawIt) {
    for (const char* language : atlas_languages) {
        // Characters that are required whatever the language's table holds.
        std::string texts = " 0123456789/()";
        for (const auto& [key, text] : texts_shown_in(language)) texts += text;
        const std::string texts_and_names = texts + printable_ascii();
        // Faces differ in what they must cover. The two large text faces need no more than the
        // texts and the characters above, and digits96 only a space and the digits.
        const std::pair<const char*, std::string> needs[] = {
            {"regular32", texts_and_names}, {"italic32", texts_and_names}, {"bold32", texts_and_names},
            {"title32", texts_and_names},   {"regular64", texts},          {"bold96", texts},
            {"digits96", " 0123456789"},
        };
        const Json atlas = read_atlas(language);
        // All faces of a language share this one image, so it is decoded once for them.
        const Image image = read_image(atlas);
        for (const auto& [face, text] : needs) {
            EXPECT_EQ(faulty_glyphs(atlas.at("faces").at(face), image, text), "") << language << ' ' << face;
        }
    }
}

// Another atlas so named, such as the runtime's plain font, would be taken for a language's.
TEST_F(ShippedTexts, NoAtlasButALanguagesOwnHasTheNameOfOne) {
    std::vector<std::string> named, shipped;
    for (const auto& entry : std::filesystem::directory_iterator(files.path("assets/fonts"))) {
        const std::string name = entry.path().filename();
        if (name.starts_with("fonts_") && name.ends_with(".json")) named.push_back(name);
    }
    for (const char* language : atlas_languages) shipped.push_back(fmt::format("fonts_{}.json", language));
    // A directory is listed in no particular order. The list of languages needs sorting too: with
    // the ending added, "fonts_en-GB.json" comes before "fonts_en.json", because '-' sorts before
    // '.'.
    std::sort(named.begin(), named.end());
    std::sort(shipped.begin(), shipped.end());
    EXPECT_EQ(named, shipped);
}

TEST_F(ShippedTexts, TheDefaultFontHoldsPrintableAscii) {
    const Json atlas = files.read_json("assets/fonts/default.json");
    EXPECT_EQ(faulty_glyphs(atlas.at("faces").at("default32"), read_image(atlas), printable_ascii()), "");
}

TEST_F(ShippedTexts, EveryTextFitsItsPlace) {
    for (const char* language : atlas_languages) {
        const Json faces = read_atlas(language).at("faces");
        for (const auto& [key, text] : texts_shown_in(language)) {
            // Names the text and the language in any failure below, including an exception for a
            // missing glyph.
            SCOPED_TRACE(fmt::format("{} in {}", key, language));
            const Place place = place_of(key);
            EXPECT_LE(widest_line(faces.at(place.face), text) * place.scale, place.width);
            // One line more than there are breaks, so a break at the very end counts as a further
            // line.
            EXPECT_LE(std::count(text.begin(), text.end(), '\n') + 1, place.lines);
        }
    }
}

}  // namespace
}  // namespace quorvel
