/*
 * Runs the tile image generator on the working directory, with standard output for its report.
 */
#include <iostream>

#include "tools/assets/grain_images.hpp"
#include "tools/run_tool.hpp"

int main() {
    using namespace quorvel;
    return run_tool("gen_tiles", [] { gen_tiles(".", std::cout); });
}
