#pragma once

#include <cstdint>
#include <vector>

#include "board/puzzle.hpp"

namespace quorvel {

/// One orientation of a shape, counted from 1 within its bounding box.
struct ShapeTemplate {
    std::vector<Tile> tiles;
    std::vector<Tile> edges;  ///< The places outside the shape that share a side with it.
    int width = 0;
    int height = 0;

    /// By row from the top: bit c - 1 stands for column c.
    std::vector<std::uint64_t> row_bits;

    bool contains(Tile tile) const;
    int size() const { return static_cast<int>(tiles.size()); }
};

/// Every distinct orientation of every shape. Their order, and that of their tiles, decides what a seed
/// yields.
const std::vector<ShapeTemplate>& common_shape_templates();

}  // namespace quorvel
