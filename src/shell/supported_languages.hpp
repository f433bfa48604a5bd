#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

namespace quorvel {

/// The codes of the languages that have a string table.
inline std::vector<std::string> get_supported_languages() { return {"en", "de", "fr", "zh-Hans", "ja"}; }

inline std::string get_supported_languages_conf_str() {
    return fmt::to_string(fmt::join(get_supported_languages(), ","));
}

inline std::string get_supported_languages_space_str() {
    return fmt::to_string(fmt::join(get_supported_languages(), " "));
}

}  // namespace quorvel
