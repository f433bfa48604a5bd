#pragma once

#include <functional>

#include "board/code.hpp"
#include "shell/shell.hpp"

namespace quorvel {

/// What a tap on a tile does. The one-side tools have the values of their Side.
enum class Tool { EdgeLeft, EdgeTop, EdgeRight, EdgeBottom, AllEdges, Place, Delete };

/// What the author has picked with the buttons and the palettes.
struct Choices {
    Tool tool = Tool::Place;
    CodeKind curr_mask = CodeKind::Plain;
    int curr_color1 = 2;
    int curr_color2 = 3;
    int from_color = 1;
    int to_color = 1;

    /// The code that the tools write.
    Code code() const { return make_color(curr_color1, curr_color2, curr_mask); }
};

struct Commands {
    std::function<void()> new_puzzle, undo, play, transform;
};

/// The editor's buttons and palettes, along the window's edges. They show and change `choices`, which must
/// outlive them.
NodePtr editor_controls(Shell& shell, const SpriteAtlas& editor_sprites, Choices& choices,
                        const Commands& commands);

}  // namespace quorvel
