/*
 * Prints what `get_font` returns for a language and a kind, each an empty string when its argument
 * is missing.
 */
#include <iostream>

#include "tools/assets/font_files.hpp"
#include "tools/run_tool.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    const char* language = argc > 1 ? argv[1] : "";
    const char* kind = argc > 2 ? argv[2] : "";
    return run_tool("get_font", [&] { std::cout << get_font(language, kind) << '\n'; });
}
