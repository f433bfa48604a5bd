#pragma once

#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace quorvel {

/// Runs a tool's work and gives its exit status. A failure, be it only that the output could not be
/// written, becomes one line on standard error.
template <class Work>
int run_tool(std::string_view name, Work work) {
    try {
        work();
        if (!std::cout.flush()) throw std::runtime_error("cannot write to standard output");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

}  // namespace quorvel
