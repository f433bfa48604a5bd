/*
 * Finds the texts and the font for a language and falls back to English where the language's own
 * are missing. The code from choose_language goes to Strings and load_font, which build file names
 * from it. Texts fall back one key at a time, but the font falls back as a whole atlas, so one
 * Font never mixes faces of two atlases.
 */
#include "shell/languages.hpp"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"
#include "runtime/host/locale.hpp"

namespace quorvel {
namespace {

constexpr const char* english = "en";

/// The faces that the game draws with, as an atlas names them.
constexpr std::pair<const char*, Face Font::*> game_faces[]{
    {"bold96", &Font::bold96},     {"regular64", &Font::regular64}, {"regular32", &Font::regular32},
    {"digits96", &Font::digits96}, {"italic32", &Font::italic32},   {"bold32", &Font::bold32},
    {"title32", &Font::title32}};

std::string strings_file(const std::string& language) {
    return "assets/strings/strings_" + language + ".json";
}

/// Subtags of one to eight letters and digits joined by single hyphens, the first of two to eight letters, as
/// in "en", "zh-Hant" or "sr-Latn-RS".
bool is_language_code(std::string_view code) {
    constexpr std::size_t longest = 35;
    constexpr std::size_t longest_subtag = 8;
    const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto is_letter_or_digit = [&](char c) { return is_letter(c) || (c >= '0' && c <= '9'); };
    if (code.size() > longest) return false;
    for (bool first = true;; first = false) {
        const std::string_view subtag = code.substr(0, code.find('-'));
        const bool well_formed =
            !subtag.empty() && subtag.size() <= longest_subtag &&
            (first ? subtag.size() >= 2 && std::all_of(subtag.begin(), subtag.end(), is_letter)
                   : std::all_of(subtag.begin(), subtag.end(), is_letter_or_digit));
        if (!well_formed) return false;
        if (subtag.size() == code.size()) return true;
        // The subtag is shorter than the code here, so a hyphen follows it and the cut stays in
        // range. In "zh-Hant" it drops three characters and leaves "Hant"; "en-" leaves nothing,
        // which the next pass refuses as an empty subtag.
        code.remove_prefix(subtag.size() + 1);
    }
}

}  // namespace

Strings::Strings(const DataFiles& files, const std::string& language) {
    Json table = files.read_json(strings_file(english));
    // update overwrites, so English has to be in the table first; a key that the language lacks
    // then keeps its English text.
    if (files.exists(strings_file(language))) table.update(files.read_json(strings_file(language)));
    table.get_to(texts_);
}

const std::string& Strings::operator[](const std::string& key) const {
    const auto found = texts_.find(key);
    if (found == texts_.end()) throw DataError("there is no text with the key " + key);
    return found->second;
}

std::string own_font_atlas(const std::string& language) { return "fonts_" + language; }

std::string choose_font_atlas(const DataFiles& files, const std::string& language) {
    const std::string own = own_font_atlas(language);
    if (!font_atlas_exists(files, own)) return "fonts_en";
    const Json atlas = files.read_json(font_atlas_file(own));
    const bool has_every_face =
        std::all_of(std::begin(game_faces), std::end(game_faces), [&](const auto& face) {
            // A pointer that leads nowhere gives false, so an atlas without any "faces" counts as
            // incomplete.
            return atlas.contains(Json::json_pointer(std::string("/faces/") + face.first));
        });
    return has_every_face ? own : "fonts_en";
}

Font load_font(const DataFiles& files, const std::string& language) {
    auto faces = load_font_atlas(files, choose_font_atlas(files, language));
    Font font;
    for (const auto& [name, face] : game_faces) font.*face = std::move(faces.at(name));
    // These settings follow the loop because the assignments in it replace each face whole.
    font.digits96.set_advance(52);
    font.regular32.line_height = 40;
    font.bold32.line_height = 50;
    font.title32.line_height = 40;
    return font;
}

std::string choose_language(const std::optional<std::string>& stored, const std::string& system_locale) {
    if (!stored) return language_of_locale(system_locale);
    // A malformed stored code gives English, not the system's language. A well-formed one passes
    // even without files of its own, and the loaders then fall back.
    return is_language_code(*stored) ? *stored : english;
}

}  // namespace quorvel
