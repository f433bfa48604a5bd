/*
 * Reads JSON values strictly, throwing a `DataError` for a wrong type or range instead of
 * converting. The integer readers build on each other, from `read_int` through `IntBetween` and
 * `read_int64` to `read_real`. `Fields` notes each name it is asked for, so that `rest` can hand
 * back the fields nobody asked about.
 */
#include "runtime/data/fields.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

namespace quorvel {

std::int64_t read_int64(const Json& value) {
    // Whole numbers are exact in a real up to here, so it does not matter which way one was spelled.
    constexpr double largest = 0x1p53;
    // Going through a real accepts 2.0 as 2, while 2.5 fails the next check.
    const double number = read_real(value);
    if (number != std::floor(number)) throw DataError("not a whole number");
    // The limit itself is refused, because 2^53 + 1 would round to the same real.
    if (std::abs(number) >= largest) throw DataError("too large a number");
    return static_cast<std::int64_t>(number);
}

int read_int(const Json& value) {
    return IntBetween{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}(value);
}

double read_real(const Json& value) {
    if (!value.is_number()) throw DataError("not a number");
    return value.get<double>();
}

bool read_bool(const Json& value) {
    if (!value.is_boolean()) throw DataError("neither true nor false");
    return value.get<bool>();
}

std::string read_string(const Json& value) {
    if (!value.is_string()) throw DataError("not a string");
    return value.get<std::string>();
}

int IntBetween::operator()(const Json& value) const {
    const std::int64_t number = read_int64(value);
    if (number < lowest || number > highest) {
        throw DataError(fmt::format("{} is not between {} and {}", number, lowest, highest));
    }
    return static_cast<int>(number);
}

int read_numbered_key(const std::string& key) {
    int number = 0;
    std::from_chars(key.data(), key.data() + key.size(), number);
    // Writing the number out again catches what `from_chars` lets pass: "012" and "12a" both parse
    // as 12 but do not match. An overflow leaves 0.
    if (number < 1 || std::to_string(number) != key) throw DataError("a key is not a number from 1");
    return number;
}

Fields::Fields(const Json& record) : record_(record) {
    if (!record.is_object()) throw DataError("not a record");
}

const Json* Fields::find(const std::string& name) {
    // Noted even if the field is absent or null, so a null field that was asked for does not turn
    // up in `rest`.
    taken_.push_back(name);
    const auto found = record_.find(name);
    return found == record_.end() || found->is_null() ? nullptr : &*found;
}

ExtraFields Fields::rest() const {
    Json rest = Json::object();
    for (const auto& field : record_.items()) {
        if (std::find(taken_.begin(), taken_.end(), field.key()) == taken_.end())
            rest[field.key()] = field.value();
    }
    return ExtraFields(std::move(rest));
}

}  // namespace quorvel
