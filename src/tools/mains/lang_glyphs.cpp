/*
 * Prints the result of `lang_glyphs` for the first argument.
 */
#include <iostream>
#include <stdexcept>

#include "tools/assets/translations.hpp"
#include "tools/run_tool.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    return run_tool("lang_glyphs", [&] {
        // Thrown inside the work, so that `run_tool` turns it into an error line and a failing
        // exit status.
        if (argc < 2) throw std::invalid_argument("missing arg");
        std::cout << lang_glyphs(DataFiles::beside_program(), argv[1]);
    });
}
