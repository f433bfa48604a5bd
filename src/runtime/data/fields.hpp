#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"
#include "runtime/data/json.hpp"

namespace quorvel {

// Stored data is not trusted. Unlike the JSON library's conversions these neither round nor wrap, and they
// throw a DataError for a value of the wrong kind.

std::int64_t read_int64(const Json& value);
int read_int(const Json& value);
double read_real(const Json& value);
bool read_bool(const Json& value);
std::string read_string(const Json& value);

/// A reader of whole numbers from `lowest` to `highest`.
struct IntBetween {
    int lowest;
    int highest;

    int operator()(const Json& value) const;
};

/// A reader of lists whose entries `read_entry` reads. Some writers cannot tell an empty list from an empty
/// record, so either will do.
template <class Read>
auto list_of(Read read_entry) {
    return [read_entry](const Json& value) {
        if (!value.is_array() && !(value.is_object() && value.empty())) throw DataError("not a list");
        std::vector<std::invoke_result_t<Read, const Json&>> list;
        list.reserve(value.size());
        for (const Json& entry : value) list.push_back(read_entry(entry));
        return list;
    };
}

/// Takes a stored record apart field by field, and knows which fields nobody asked for. An error names the
/// field.
class Fields {
public:
    /// The record must outlive this. Throws DataError when it is no record.
    explicit Fields(const Json& record);

    /// Null when the field is absent or null.
    const Json* find(const std::string& name);

    template <class Read>
    auto optional(const std::string& name, Read read) -> std::optional<decltype(read(Json()))> {
        const Json* value = find(name);
        if (!value) return std::nullopt;
        return blaming(name, [&] { return read(*value); });
    }

    template <class Read>
    auto required(const std::string& name, Read read) {
        auto value = optional(name, read);
        if (!value) throw DataError(name + " is missing");
        return std::move(*value);
    }

    /// The fields not asked for so far.
    ExtraFields rest() const;

private:
    const Json& record_;
    std::vector<std::string> taken_;
};

}  // namespace quorvel
