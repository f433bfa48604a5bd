// Plays the game, and leaves records that it saved in the given folder for the record's fuzzer to start from.

#include <iostream>

#include "runtime/data/files.hpp"
#include "support/host/game_rig.hpp"

int main(int argc, char** argv) {
    using namespace quorvel;
    if (argc != 2) {
        std::cerr << "Usage: record_seeds FOLDER\n";
        return 2;
    }
    GameRig rig;
    rig.host.visible = false;
    const auto keep = [&](const std::string& name) {
        write_file(std::filesystem::path(argv[1]) / name, rig.host.stored.load("quorvel").value());
    };

    rig.start();
    rig.driver().frame_length = 0.1;
    keep("new");
    for (const int pack_num : {2, 8, 12, 19, 51}) {
        rig.start_in_pack(pack_num, [](GlobalState& state) {
            state.completed = state.hint_levels = {3};
            state.language = "de";
        });
        rig.wait_for_list();
        if (pack_num == 2) keep("home");

        // Without its atlas a record is a fraction of the size, and far more changes to it mean something.
        rig.open_puzzle(2);
        rig.record().current_pack.atlas.reset();
        rig.play(rig.game().state->solution->front());
        keep("playing-" + std::to_string(pack_num));
    }
}
