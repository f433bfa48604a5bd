/*
 * Runs the long generator test without a window. The pack source gets the current time, so that
 * runs begun in different seconds get different numbers.
 */
#include <ctime>
#include <iostream>

#include "tools/generator/soak.hpp"
#include "tools/run_tool.hpp"

int main() {
    using namespace quorvel;
    return run_tool("test_puzzlegen_long", [] {
        test_puzzlegen_long(PackSource(DataFiles::beside_program(), std::time(nullptr)), std::cout);
    });
}
