/*
 * Runs the demo scene in a window, passing the command line's arguments on to it.
 */
#include "dormant/scenes/trailers.hpp"
#include "tools/run_windowed.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    return run_scene("demo", argc, argv, show_demo);
}
