/*
 * Draws a thumbnail of every puzzle level into a folder next to the working directory, with
 * progress on standard output.
 */
#include <iostream>

#include "tools/run_windowed.hpp"
#include "tools/thumbnails/thumbgen.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    return run_windowed("gen_thumbnails", argc, argv, [](Stage& stage, const Args&) {
        gen_thumbnails(stage, "../level_thumbs", std::cout);
    });
}
