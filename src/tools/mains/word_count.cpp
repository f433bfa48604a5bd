/*
 * Prints the word count of the data files beside the program.
 */
#include <iostream>

#include "tools/assets/translations.hpp"
#include "tools/run_tool.hpp"

int main() {
    using namespace quorvel;
    return run_tool("word_count", [] { std::cout << word_count(DataFiles::beside_program()); });
}
