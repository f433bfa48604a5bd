#pragma once

#include <vector>

#include "board/puzzle.hpp"

namespace quorvel {

/// One fixed side fixes the whole ring.
bool ring_is_fixed(const Ring& ring);
bool ring_is_fixed(const PuzzleState& state, int i, int j, int k);
bool tile_has_fixed(const PuzzleState& state, int i, int j);

bool tiles_are_same(const PuzzleState& state, int row1, int col1, int row2, int col2);

/// Each side reduced to its first colour.
Ring plain_colors(const Ring& ring);

/// A new outer ring. The others move inwards, and the innermost is lost.
void insert_ring(PuzzleState& state, int i, int j, const Ring& colors);

/// The outer ring is lost. The others move outwards, and leave the innermost place empty.
void remove_ring(PuzzleState& state, int i, int j);

/// What a match does to a tile: it loses `count` rings, from 1 to the depth, and the others move outwards. A
/// filled innermost place is filled again, so a full tile leaves the board only by losing all its rings at
/// once.
void expand_tile(PuzzleState& state, int i, int j, int count);

void remove_matched_rings(PuzzleState& state, const std::vector<MatchRecord>& matches);

}  // namespace quorvel
