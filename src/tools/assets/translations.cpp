/*
 * Reads the string tables and derives text reports from them. read_translation loads and checks
 * one language's table, and the three reports build on it: lang_glyphs merges a language with
 * English and the extra texts into code point ranges, missing_translations compares the listed
 * languages with English, and word_count joins the English texts. No state is kept here between
 * calls.
 */
#include "tools/assets/translations.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"
#include "runtime/data/utf8.hpp"

namespace quorvel {
namespace {

/// What fonts need beyond the game's texts. A language may bring its own under the same keys.
constexpr std::pair<const char*, const char*> extra_texts[] = {
    {"digits", "0123456789"},
    {"punct", "/();:.,-_!?#"},
    {"alpha", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz$€¥£đ₸₦₱฿"},
};

bool needs_translating(std::string_view key) {
    return key != "website" && key != "digits" && key != "currencies" && key != "punct";
}

/// The codes in a list, each a run of letters and hyphens; anything else separates them.
std::vector<std::string> language_codes(const std::string& list) {
    // The cast keeps bytes above 127 from reaching isalpha as negative values, which would be
    // undefined behaviour.
    const auto is_code_char = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '-'; };
    std::vector<std::string> codes;
    for (auto it = list.begin(); it != list.end();) {
        const auto start = std::find_if(it, list.end(), is_code_char);
        it = std::find_if_not(start, list.end(), is_code_char);
        // For "de, fr;" this yields "de" and "fr". The last pass finds only the separator, and the
        // check keeps it from adding an empty code.
        if (start != it) codes.emplace_back(start, it);
    }
    return codes;
}

std::string as_ranges(const std::set<std::uint32_t>& code_points) {
    std::vector<std::string> ranges;
    for (const std::uint32_t first : code_points) {
        // Only the first of a run opens a range: 0x20, 0x21 and 0x23 give 0x20-0x21 and 0x23-0x23.
        // For code point 0, first - 1 wraps to 0xffffffff, which is no code point, so 0 opens a
        // range too.
        if (code_points.contains(first - 1)) continue;
        std::uint32_t last = first;
        while (code_points.contains(last + 1)) ++last;
        ranges.push_back(fmt::format("0x{:x}-0x{:x}", first, last));
    }
    return fmt::to_string(fmt::join(ranges, ","));
}

std::string on_one_line(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

Translation read_translation(const DataFiles& files, const std::string& language) {
    const std::string name = fmt::format("assets/strings/strings_{}.json", language);
    const Json table = files.read_json(name);
    const auto is_text = [](const Json& value) { return value.is_string(); };
    // An empty object passes and gives an empty Translation.
    if (!table.is_object() || !std::all_of(table.begin(), table.end(), is_text)) {
        throw DataError(files.path(name).string() + ": not a table of texts");
    }
    return table.get<Translation>();
}

std::string lang_glyphs(const DataFiles& files, const std::string& language) {
    const Translation own = read_translation(files, language);
    Translation english = read_translation(files, "en");
    // Replaces any English texts under these keys; the language's own still win below.
    for (const auto& [key, text] : extra_texts) english[key] = text;

    std::set<std::uint32_t> code_points;
    for (const auto& [key, english_text] : english) {
        const std::u32string text = decode_utf8(own.contains(key) ? own.at(key) : english_text);
        code_points.insert(text.begin(), text.end());
    }
    return as_ranges(code_points) + '\n';
}

std::string missing_translations(const DataFiles& files, const std::string& supported_languages) {
    const Translation english = read_translation(files, "en");
    std::map<std::string, std::string> lacking_by_key;
    for (const std::string& language : language_codes(supported_languages)) {
        if (language == "en" || language == "en-US") continue;
        // Reading comes before the exemption below, so that a listed en-GB without a table still
        // throws.
        const Translation own = read_translation(files, language);
        // British English needs a table, but only for the texts that it spells differently.
        if (language == "en-GB") continue;
        for (const auto& [key, text] : english) {
            // Collecting by key sorts the report by key, while the languages keep the order of the
            // list.
            if (needs_translating(key) && !own.contains(key)) lacking_by_key[key] += language + ',';
        }
    }

    std::string report;
    for (const auto& [key, languages] : lacking_by_key) {
        report += fmt::format("{} ({})   {}\n", key, languages, on_one_line(english.at(key)));
    }
    return report;
}

std::string word_count(const DataFiles& files) {
    std::string report;
    for (const auto& [key, text] : read_translation(files, "en")) report += text + '\n';
    return report;
}

}  // namespace quorvel
