/*
 * Hands the data files beside the program to the colour count, which reports to standard output.
 */
#include "tools/levels/count_colors.hpp"

#include <iostream>

#include "tools/run_tool.hpp"

int main() {
    using namespace quorvel;
    return run_tool("count_colors", [] { count_colors(DataFiles::beside_program(), std::cout); });
}
