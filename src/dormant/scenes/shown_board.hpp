#pragma once

#include <memory>
#include <string_view>

#include "view/board_view.hpp"

namespace quorvel {

/// A board that is only looked at: a node that owns a puzzle and its view. It starts out in full light.
class ShownBoard final : public Node {
public:
    ShownBoard(Stage& stage, PuzzleState puzzle);

    /// Takes the board off its backdrop and centres it on the origin, for the nodes above it to turn and
    /// place. It is then drawn with `solid`, the result of solid_rings.
    void set_free(std::shared_ptr<const Program> solid);

    PuzzleState state;
    BoardView view;

private:
    std::shared_ptr<const Program> program_;
};

std::shared_ptr<ShownBoard> load_puzzle(Stage& stage, std::string_view level_name);

/// The board's program without its dissolve, which would eat whatever a scene brings near the camera.
std::shared_ptr<const Program> solid_rings(const Stage& stage);

/// Makes `scene` all that the window shows, on the background colour, until Escape closes it.
void present_scene(Shell& shell, NodePtr scene);

}  // namespace quorvel
