/*
 * Runs the level import over the data files beside the program, reporting to standard output.
 */
#include "tools/levels/import_levels.hpp"

#include <iostream>

#include "tools/run_tool.hpp"

int main() {
    using namespace quorvel;
    return run_tool("import_levels", [] { import_levels(DataFiles::beside_program(), {}, std::cout); });
}
