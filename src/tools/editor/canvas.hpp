#pragma once

#include "view/board_view.hpp"

namespace quorvel {

/// A level as its author needs to see it, on a white sheet. The game gives each code colours and a pattern
/// of the pack's choosing; here every side shows its first colour as the palettes do, and its kind as a mark
/// in its second colour: a block for a dot, bars for fixed, a stripe for entangled.
class Canvas {
public:
    /// The level must outlive the canvas.
    Canvas(Stage& stage, PuzzleState& level);

    /// Shows the cells as they are now, at rest.
    void refresh();

    BoardView view;
    const NodePtr node;

private:
    void paint(RingPlace ring);
};

}  // namespace quorvel
