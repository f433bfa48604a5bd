#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/moves.hpp"

namespace quorvel {

// Each kind of edit, with what it takes to reverse it.

struct SwapItem {
    Move move;

    /// The rings that were exchanged. The same move made again may pull other entangled rings along, so it
    /// stands in only for an old item that lacks them.
    std::optional<std::vector<SwapPair>> pairs;
};

struct PlaceItem {
    Tile tile;
    Code color = 0;
    Ring pushed_out{};  ///< What lay in the innermost place.
};

struct EdgeItem {
    Tile tile;
    Side edge = Left;
    Code color = 0;  ///< Before the edit.
};

struct EraseItem {
    Tile tile;
    Ring colors{};
};

struct TransformItem {
    std::vector<Code> cells;  ///< Before the edit.
};

using EditorUndoItem = std::variant<SwapItem, PlaceItem, EdgeItem, EraseItem, TransformItem>;

/// A level in the making. Every edit enters its history, and undoing them all gives the level as it was.
struct Draft {
    PuzzleState state;
    std::vector<EditorUndoItem> editor_undo;  ///< Oldest first.

    void place_ring(Tile tile, Code code);

    /// Acts on the outer ring, even that of an empty tile.
    void set_edge(Tile tile, Side edge, Code code);

    /// Takes off the outer ring. False for an empty tile, which is no edit.
    bool erase_ring(Tile tile);

    /// Exchanges what the move would exchange in play, match or no match. A forbidden move changes no cell.
    void swap_tiles(const Move& move);

    /// In every code, replaces the first colour if it is `from`, or else the second if that is.
    void transform_colors(int from, int to);

    /// Takes back the last edit. False when there is none.
    bool undo();
};

/// An empty canvas, larger than any level needs.
Draft blank_draft(std::string name);

}  // namespace quorvel
