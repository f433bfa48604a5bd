#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "view/board_view.hpp"

namespace quorvel {

/// A board that is only looked at: a node that owns a puzzle and its view. It starts out in full light.
class ShownBoard final : public Node {
public:
    ShownBoard(Stage& stage, PuzzleState puzzle);

    /// Takes the board off its backdrop and centres it on the origin, for the nodes above it to turn and
    /// place.
    void set_free();

    /// Switches off the dissolve, which would eat a board that stands near the camera.
    void keep_solid(const DataFiles& files);

    PuzzleState state;
    BoardView view;

private:
    std::optional<Program> solid_program_;
};

std::shared_ptr<ShownBoard> load_puzzle(Stage& stage, std::string_view level_name);

/// Makes `scene` all that the window shows, until Escape closes it.
void present_scene(Shell& shell, NodePtr scene);

}  // namespace quorvel
