/*
 * Parses stored JSON, rescues fields from damaged objects and holds leftover fields behind a
 * shared pointer. Both text functions rest on one scan that counts brackets outside strings, so
 * depth is bounded before the library builds a value.
 */
#include "runtime/data/json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"

namespace quorvel {
namespace {

constexpr int max_nesting = 100;

/// Calls `visit(at, nesting)` for each character outside the strings, with the nesting that follows it.
template <class Visit>
void scan_structure(std::string_view text, Visit visit) {
    int nesting = 0;
    bool in_string = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            in_string = !in_string;
        } else if (in_string) {
            // Skips the escaped character, so that an escaped quote does not end the string.
            if (c == '\\') ++at;
        } else {
            nesting += (c == '[' || c == '{') - (c == ']' || c == '}');
            visit(at, nesting);
        }
    }
}

/// The parser itself needs no stack, but copying, comparing and writing its result do.
bool is_nested_too_deeply(std::string_view text) {
    bool too_deep = false;
    scan_structure(text, [&](std::size_t, int nesting) { too_deep |= nesting > max_nesting; });
    return too_deep;
}

}  // namespace

Json parse_json(std::string_view text) {
    if (is_nested_too_deeply(text)) throw DataError("JSON nested too deeply");
    // The library's own messages quote the text, which may be of any length.
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw DataError(fmt::format("malformed JSON at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        throw DataError("a JSON number is too large");
    }
}

Json salvage_json_fields(std::string_view text) {
    Json fields = Json::object();
    std::size_t start = text.find('{');
    scan_structure(text, [&](std::size_t at, int nesting) {
        // In {"a":1,"b":tru,"c":[2,3]} this keeps a and c: the comma in the list has nesting 2 and
        // ends nothing. A last field without its closing brace is dropped.
        const bool ends_field = (text[at] == ',' && nesting == 1) || (text[at] == '}' && nesting == 0);
        // Without any brace, start is npos and no field passes.
        if (!ends_field || at <= start) return;
        const std::string_view field = text.substr(start + 1, at - start - 1);
        // Moves on even when the field turns out bad, so the next one is judged alone.
        start = at;
        const std::string object = fmt::format("{{{}}}", field);
        if (!is_nested_too_deeply(object) && Json::accept(object)) fields.update(Json::parse(object));
    });
    return fields;
}

ExtraFields::ExtraFields(Json object) {
    // Empty objects stay a null pointer, the same state as default construction.
    if (!object.empty()) object_ = std::make_shared<const Json>(std::move(object));
}

const Json& ExtraFields::json() const {
    static const Json none = Json::object();
    return object_ ? *object_ : none;
}

bool ExtraFields::operator==(const ExtraFields& other) const {
    // Copies share one pointer, which spares them the deep comparison.
    return object_ == other.object_ || json() == other.json();
}

}  // namespace quorvel
