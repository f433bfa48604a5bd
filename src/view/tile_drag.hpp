#pragma once

#include <optional>

#include "view/board_animations.hpp"

namespace quorvel {

/// A released move at least this far turned goes through.
inline constexpr float commit_amount = 0.5F;

/// A tile held by the pointer. The first filled neighbour it heads for is its target for the rest of the
/// drag.
class TileDrag {
public:
    enum Matches { FindMatches, IgnoreMatches };

    /// `move_length` is the travel that turns the tiles all the way.
    TileDrag(Tile tile, vec2 start_pos, float move_length, Matches matches = FindMatches)
        : tile_(tile), start_pos_(start_pos), move_length_(move_length), matches_(matches) {}

    /// Picks the target if there is none yet, and poses the tiles for where the pointer is.
    void follow(BoardView& view, vec2 pointer);

    Tile tile() const { return tile_; }
    const std::optional<PendingMove>& target() const { return target_; }

    /// How far the tiles are turned, from 0 to 1.
    float move_amt() const { return move_amt_; }

private:
    void pick_target(PuzzleState& state, vec2 travel);

    Tile tile_;
    vec2 start_pos_;
    float move_length_;
    Matches matches_;
    std::optional<PendingMove> target_;
    vec2 move_dir_{0};
    float move_amt_ = 0;
};

}  // namespace quorvel
