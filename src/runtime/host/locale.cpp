/*
 * Reduces a system's locale name to a language code. The name is cut into small-letter subtags;
 * the first must look like a language, and the others pick the written variant of English,
 * Portuguese or Chinese.
 */
#include "runtime/host/locale.hpp"

#include <algorithm>
#include <vector>

namespace quorvel {
namespace {

/// The language, script and region of a locale name, in small letters.
std::vector<std::string> subtags(std::string_view locale) {
    // Starts with one empty tag, so front() and begin() + 1 are valid even for an empty name.
    std::vector<std::string> tags(1);
    for (const char c : locale.substr(0, locale.find_first_of(".@"))) {
        if (c == '_' || c == '-') tags.emplace_back();
        else tags.back() += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return tags;
}

bool is_language(const std::string& tag) {
    const auto is_letter = [](char c) { return c >= 'a' && c <= 'z'; };
    return (tag.size() == 2 || tag.size() == 3) && std::all_of(tag.begin(), tag.end(), is_letter);
}

}  // namespace

std::string language_of_locale(std::string_view locale) {
    const std::vector<std::string> tags = subtags(locale);
    const auto has = [&tags](std::string_view tag) {
        return std::find(tags.begin() + 1, tags.end(), tag) != tags.end();
    };
    const std::string& language = tags.front();
    // "C.UTF-8" leaves the single letter "c" and so ends here.
    if (!is_language(language)) return "en";
    if (language == "en" && has("gb")) return "en-GB";
    if (language == "pt") return has("br") ? "pt-BR" : "pt-PT";
    if (language == "zh") {
        // A script outranks a region: "zh-Hans-HK" stays simplified despite its "hk".
        const bool traditional = !has("hans") && (has("hant") || has("tw") || has("hk") || has("mo"));
        return traditional ? "zh-Hant" : "zh-Hans";
    }
    return language;
}

}  // namespace quorvel
