#pragma once

#include <functional>
#include <optional>

#include "board/moves.hpp"
#include "view/board_view.hpp"

namespace quorvel {

/// A move that has been picked but not yet made.
struct PendingMove {
    Move move;
    std::optional<SwapPairs> swap_pairs;  ///< Absent when the move is not allowed.
    std::vector<MatchRecord> pending_matches;
};

/// Poses a move. At `amount` 0 the tiles are at rest; at 1 they lie turned over in each other's place, the
/// dragged one having passed in front, and the rings that will match are lifted. A move that is not allowed
/// does not turn.
void set_move_ani(BoardView& view, const PendingMove& move, float amount);

/// Lets a released move turn on, or back, from one amount to another.
Routine turn_tiles(BoardView& view, PendingMove move, float from, float to);

/// Makes a move in the cells and shows the result at rest.
void swap_tiles(BoardView& view, const std::optional<SwapPairs>& swap_pairs);

void reset_tile(BoardView& view, Tile tile);

/// Starts the animation in which matched rings fly away and are taken from the cells, and the rings inside
/// them grow. Tells at once whether that will clear the board.
bool resolve_matches(BoardView& view, std::vector<MatchRecord> matches, std::function<void()> ondone = {});

/// Takes back the last move, if there is one, and starts the animation in which its rings fly back.
void undo(BoardView& view);

/// Returns at once to the position before the first move.
void undo_all(BoardView& view);

/// Shows why a move is refused: flashes the fixed sides of its two tiles for as long as `dragging` says so.
Routine highlight_fixed(BoardView& view, Move move, std::function<bool()> dragging);

/// A line to turn a tile about: halfway from its centre to a side, or through its centre.
enum class Hinge { Top, Bottom, Right, Left, Vertical, Horizontal };

/// Poses a tile turned about a hinge, and then moved by `offset`.
void apply_rot_edge(BoardView& view, Tile tile, Hinge hinge, float angle, vec3 offset = vec3(0));

}  // namespace quorvel
