#pragma once

#include <cstdint>
#include <vector>

#include "board/puzzle.hpp"

namespace quorvel {

/// A set of places on one board. It also takes the places just outside, so a neighbour needs no bounds check.
class TileSet {
public:
    explicit TileSet(const PuzzleState& state)
        : stride_(state.num_cols + 2), members_(stride_ * (state.num_rows + 2)) {}

    bool contains(Tile tile) const { return members_[tile.row * stride_ + tile.col] != 0; }
    void insert(Tile tile) { members_[tile.row * stride_ + tile.col] = 1; }
    void erase(Tile tile) { members_[tile.row * stride_ + tile.col] = 0; }

private:
    std::size_t stride_;

    /// Not bytes: a write to one might change anything, and the generator's loops would reload all they read.
    std::vector<std::uint16_t> members_;
};

}  // namespace quorvel
