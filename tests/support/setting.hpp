#pragma once

#include <cstdlib>
#include <string>

namespace quorvel {

/// The number in an environment variable, by which a bounded test is made longer or different.
inline int setting(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : usual;
}

}  // namespace quorvel
