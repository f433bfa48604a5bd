#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace quorvel {

using Json = nlohmann::json;

/// Throws DataError for malformed text, and for nesting deep enough to endanger the stack.
Json parse_json(std::string_view text);

/// Of the text of an object that does not parse, the fields that parse by themselves.
Json salvage_json_fields(std::string_view text);

/// The fields of a stored record that this program has no use for, kept to be written back as they were.
class ExtraFields {
public:
    ExtraFields() = default;
    explicit ExtraFields(Json object);

    /// An object, empty when there are none.
    const Json& json() const;

    bool operator==(const ExtraFields& other) const;

private:
    std::shared_ptr<const Json> object_;
};

}  // namespace quorvel
