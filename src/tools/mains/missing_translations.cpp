/*
 * Prints the translations found missing for the supported languages, going by the data files
 * beside the program.
 */
#include <iostream>

#include "shell/supported_languages.hpp"
#include "tools/assets/translations.hpp"
#include "tools/run_tool.hpp"

int main() {
    using namespace quorvel;
    return run_tool("missing_translations", [] {
        std::cout << missing_translations(DataFiles::beside_program(), get_supported_languages_conf_str());
    });
}
