/*
 * Maps a language and a kind of face to a font file path. get_font finds the language's family in
 * a fixed table, picks one of its four files by kind and puts the folder before it.
 */
#include "tools/assets/font_files.hpp"

#include <fmt/format.h>

namespace quorvel {
namespace {

struct FontFamily {
    std::string_view bold, regular, italic, title;
};

/// For scripts without an italic.
constexpr FontFamily upright(std::string_view bold, std::string_view regular) {
    // Italic and title reuse the regular file, so "ja" with "italic" gives
    // NotoSansCJKjp-Regular.otf.
    return {bold, regular, regular, regular};
}

constexpr FontFamily latin{"Rubik-Bold.ttf", "Rubik-Regular.ttf", "Rubik-Italic.ttf", "Rubik-Italic.ttf"};
// Differs from latin in the title face alone.
constexpr FontFamily english{latin.bold, latin.regular, latin.italic, "SelectMono-Italic.otf"};
constexpr FontFamily noto_sans{"NotoSans-Bold.ttf", "NotoSans-Regular.ttf", "NotoSans-Italic.ttf",
                               "NotoSans-Italic.ttf"};

constexpr struct {
    std::string_view language;
    FontFamily family;
} families[] = {
    {"en", english},
    {"en-GB", english},
    {"el", noto_sans},
    {"ru", noto_sans},
    {"ja", upright("NotoSansCJKjp-Bold.otf", "NotoSansCJKjp-Regular.otf")},
    {"ko", upright("NotoSansCJKkr-Bold.otf", "NotoSansCJKkr-Regular.otf")},
    {"zh-Hans", upright("NotoSansCJKsc-Bold.otf", "NotoSansCJKsc-Regular.otf")},
    {"zh-Hant", upright("NotoSansCJKtc-Bold.otf", "NotoSansCJKtc-Regular.otf")},
};

// Codes must match whole: "en-GB" needs its own entry, while "de" or "en-US" falls through to
// latin. The reference stays valid, as it points to a static constant either way.
const FontFamily& family_of(std::string_view language) {
    for (const auto& entry : families) {
        if (entry.language == language) return entry.family;
    }
    return latin;
}

std::string_view file_of(const FontFamily& family, std::string_view kind) {
    if (kind == "bold") return family.bold;
    if (kind == "regular") return family.regular;
    if (kind == "italic") return family.italic;
    return family.title;
}

}  // namespace

std::string get_font(std::string_view language, std::string_view kind) {
    return fmt::format("../fonts/{}", file_of(family_of(language), kind));
}

}  // namespace quorvel
