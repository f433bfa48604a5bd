#pragma once

#include <map>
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

template <class Entry, class Write>
Json list_to_json(const std::vector<Entry>& list, Write write_entry) {
    Json::array_t entries;
    entries.reserve(list.size());
    for (const Entry& entry : list) entries.push_back(write_entry(entry));
    return entries;
}

/// One row of a table that ties a struct's members to their stored names, for reading and writing alike.
template <class Record, class Value>
struct NamedField {
    const char* name;
    Value Record::*member;
};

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

    /// Requires every field of a table of NamedField.
    template <class Record, class Table, class Read>
    void fill(Record& record, const Table& table, Read read) {
        for (const auto& field : table) record.*field.member = required(field.name, read);
    }

    /// The fields not asked for so far.
    ExtraFields rest() const;

private:
    const Json& record_;
    std::vector<std::string> taken_;
};

/// Throws DataError unless the key spells a number from 1.
int read_numbered_key(const std::string& key);

/// A reader of records whose keys are numbers from 1.
template <class Read>
auto numbered(Read read_entry) {
    return [read_entry](const Json& record) {
        Fields fields(record);
        std::map<int, decltype(read_entry(record))> entries;
        for (const auto& entry : record.items()) {
            const int number = read_numbered_key(entry.key());
            entries[number] = fields.required(entry.key(), read_entry);
        }
        return entries;
    };
}

/// A reader of structs that hold the fields of a table and `extra`.
template <class Record, class Value, std::size_t Size, class Read>
auto record_of(const NamedField<Record, Value> (&table)[Size], Read read) {
    return [&table, read](const Json& value) {
        Fields fields(value);
        Record record;
        fields.fill(record, table, read);
        record.extra = fields.rest();
        return record;
    };
}

/// The struct's `extra` and the fields of a table of NamedField.
template <class Record, class Table>
Json record_to_json(const Record& record, const Table& table) {
    Json json = record.extra.json();
    for (const auto& field : table) json[field.name] = record.*field.member;
    return json;
}

}  // namespace quorvel
