#include "runtime/data/json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"

namespace quorvel {
namespace {

constexpr int max_nesting = 100;

/// The parser itself needs no stack, but copying, comparing and writing its result do.
void check_nesting(std::string_view text) {
    int nesting = 0;
    bool in_string = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') in_string = !in_string;
        else if (in_string) at += c == '\\' ? 1 : 0;
        else if (c == '[' || c == '{') ++nesting;
        else if (c == ']' || c == '}') --nesting;
        if (nesting > max_nesting) throw DataError("JSON nested too deeply");
    }
}

}  // namespace

Json parse_json(std::string_view text) {
    check_nesting(text);
    // The library's own messages quote the text, which may be of any length.
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw DataError(fmt::format("malformed JSON at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        throw DataError("a JSON number is too large");
    }
}

ExtraFields::ExtraFields(Json object) {
    if (!object.empty()) object_ = std::make_shared<const Json>(std::move(object));
}

const Json& ExtraFields::json() const {
    static const Json none = Json::object();
    return object_ ? *object_ : none;
}

bool ExtraFields::operator==(const ExtraFields& other) const {
    return object_ == other.object_ || json() == other.json();
}

}  // namespace quorvel
