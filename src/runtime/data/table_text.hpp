#pragma once

#include <string>
#include <string_view>

#include "runtime/data/json.hpp"

namespace quorvel {

// Table text is the form of level files and of the editor's records:
//
//     return {
//         cells = {
//             5,
//         },
//         params = {
//             [51] = true,
//         },
//     }
//
// A table without keys, the empty one too, is an array. One with keys is an object, in which an integer key
// stands in decimal.

/// The text is only ever data. Throws a DataError that names the line when it is malformed or nested too
/// deeply.
Json read_table_text(std::string_view text);

/// One entry a line: integer keys in numeric order, then names in byte order. Reals keep 14 digits. Null and
/// numbers that are not finite have no spelling, and are a DataError.
std::string write_table_text(const Json& table);

}  // namespace quorvel
