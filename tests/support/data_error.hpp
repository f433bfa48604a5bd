#pragma once

#include <string>

#include "runtime/data/files.hpp"

namespace quorvel {

/// The message of the DataError that `work` throws, or "no error".
template <class Work>
std::string data_error_of(Work work) {
    try {
        work();
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace quorvel
