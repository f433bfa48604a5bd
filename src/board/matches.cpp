/*
 * Finds connected sets of filled tiles by depth-first walks. Each search first builds a set of
 * open tiles, then scans the board and starts a walk at tiles that are still open; a walk removes
 * what it visits, so no tile is counted twice. The searches differ in which tiles start out open
 * and in what joins two neighbours. None of them changes the puzzle.
 */
#include "board/matches.hpp"

#include <algorithm>

#include "board/tile_set.hpp"

namespace quorvel {
namespace {

/// Takes `tile` out of `open` and, depth first, every open tile that a chain of `joins(tile, side)` leads to.
template <class Joins, class Visit>
void walk_group(TileSet& open, Tile tile, const Joins& joins, const Visit& visit) {
    // The tile goes before its neighbours are tried, or the walk would return to it and never end.
    open.erase(tile);
    visit(tile);
    for (const Side side : all_sides) {
        const Tile next = neighbour(tile, side);
        // `contains` is asked first because `joins` may read the cells of `next`, which exist only
        // if it is on the board.
        if (open.contains(next) && joins(tile, side)) walk_group(open, next, joins, visit);
    }
}

Code side_code(const PuzzleState& state, Tile tile, Side side) {
    // Ring positions count from 1 and cells from 0, so the ring at position 1 has its left side in
    // cell 0.
    return state.cells[get_ring_index(state, tile.row, tile.col, 1) - 1 + side];
}

Code facing_code(const PuzzleState& state, Tile tile, Side side) {
    return side_code(state, neighbour(tile, side), opposite(side));
}

TileSet filled_tiles(const PuzzleState& state) {
    TileSet filled(state);
    for_each_tile(state, [&](Tile tile) {
        // The left side alone stands for the whole ring, which relies on rings having all their
        // sides or none.
        if (side_code(state, tile, Left) != 0) filled.insert(tile);
    });
    return filled;
}

bool has_unpaired_dot(const PuzzleState& state, const TileSet& open, Tile tile) {
    return std::any_of(all_sides.begin(), all_sides.end(), [&](Side side) {
        // One bad side is enough to exclude the tile. The facing code must be identical, so dot 47
        // does not pair with dot 67, though both have colour 7.
        const Code code = side_code(state, tile, side);
        return color_is_dot(code) &&
               (!open.contains(neighbour(tile, side)) || facing_code(state, tile, side) != code);
    });
}

/// An excluded tile is no partner, so exclusion spreads along a chain of dots. `dotted` holds every open
/// tile that shows a dot.
void exclude_unpaired_dots(const PuzzleState& state, TileSet& open, const std::vector<Tile>& dotted) {
    // Say A pairs with B, and B has another dot that faces nothing. B is erased, and A then fails
    // because its partner is no longer open, in the same pass or the next. A pass repeats only if
    // the last one erased a tile, so the loop ends.
    for (bool spreading = !dotted.empty(); spreading;) {
        spreading = false;
        for (const Tile tile : dotted) {
            if (open.contains(tile) && has_unpaired_dot(state, open, tile)) {
                open.erase(tile);
                spreading = true;
            }
        }
    }
}

/// The outer ring and the rings directly below it that repeat its colours. A dot repeats nothing, and nor
/// does an empty ring, even below sides whose colour is 0.
int count_same(const PuzzleState& state, Tile tile) {
    const Ring outer = outer_ring(state, tile);
    const auto repeats = [](Code above, Code below) {
        // Below a fixed 1667, whose colour is 7, a plain 7 repeats it. A dot 47 is compared as 47,
        // and since a colour is below 20 it can never be equal.
        return display_color1(above) == outer_match_color(below);
    };
    int count = 1;
    for (; count < state.depth; ++count) {
        const Ring inner = get_ring(state, tile.row, tile.col, count + 1);
        if (inner[Left] == 0 || !std::equal(outer.begin(), outer.end(), inner.begin(), repeats)) break;
    }
    return count;
}

MatchRecord match_record(const PuzzleState& state, Tile tile) {
    const auto [l, t, r, b] = outer_ring(state, tile);
    return {tile.row,
            tile.col,
            count_same(state, tile),
            l,
            t,
            r,
            b,
            get_ring_index(state, tile.row, tile.col, 1)};
}

/// The tiles that may stand in a group: the filled ones, less those with an unpaired dot.
TileSet open_tiles(const PuzzleState& state, bool ignore_dots) {
    TileSet open(state);
    std::vector<Tile> dotted;
    for_each_tile(state, [&](Tile tile) {
        const Ring outer = outer_ring(state, tile);
        if (outer[Left] == 0) return;
        open.insert(tile);
        if (std::any_of(outer.begin(), outer.end(), color_is_dot)) dotted.push_back(tile);
    });
    // This waits until the scan is complete, because a dot's partner may be a tile that the scan
    // reaches later.
    if (!ignore_dots) exclude_unpaired_dots(state, open, dotted);
    return open;
}

/// Whether a tile's side and the one it faces join the two tiles.
auto sides_matcher(const PuzzleState& state, bool ignore_dots) {
    return [&state, ignore_dots](Tile tile, Side side) {
        const auto key = [&](Code code) {
            return ignore_dots ? inner_match_color(code) : outer_match_color(code);
        };
        const Code code = side_code(state, tile, side);
        // A side without a code must not join another such side, hence the test for 0. Dot 47
        // facing plain 7 joins only when dots are ignored, since both keys are then 7.
        return code != 0 && key(code) == key(facing_code(state, tile, side));
    };
}

}  // namespace

std::vector<MatchRecord> detect_matches(const PuzzleState& state, bool ignore_dots) {
    TileSet open = open_tiles(state, ignore_dots);
    const auto sides_match = sides_matcher(state, ignore_dots);

    std::vector<MatchRecord> matches;
    std::vector<Tile> group;
    group.reserve(num_tiles(state));
    for_each_tile(state, [&](Tile start) {
        if (!open.contains(start)) return;
        group.clear();
        walk_group(open, start, sides_match, [&](Tile tile) { group.push_back(tile); });
        // The tiles of a group that is too small have left `open` as well, so they are not walked
        // again.
        if (std::ssize(group) < state.match_sz) return;
        for (const Tile tile : group) matches.push_back(match_record(state, tile));
    });
    return matches;
}

bool has_match_through(const PuzzleState& state, const TileSet& starts) {
    TileSet open = open_tiles(state, false);
    const auto sides_match = sides_matcher(state, false);

    bool found = false;
    for_each_tile(state, [&](Tile start) {
        // A start that an earlier walk took in is no longer open, but needs no second look: its
        // group has already been measured.
        if (found || !starts.contains(start) || !open.contains(start)) return;
        int size = 0;
        walk_group(open, start, sides_match, [&](Tile) { ++size; });
        found = size >= state.match_sz;
    });
    return found;
}

std::vector<std::vector<Tile>> islands(const PuzzleState& state) {
    const auto always = [](Tile, Side) { return true; };
    // Dots play no part here: each filled tile is open, and touching is enough to join.
    TileSet open = filled_tiles(state);
    std::vector<std::vector<Tile>> found;
    for_each_tile(state, [&](Tile start) {
        if (!open.contains(start)) return;
        std::vector<Tile>& island = found.emplace_back();
        walk_group(open, start, always, [&](Tile tile) { island.push_back(tile); });
    });
    return found;
}

bool state_obviously_impossible(const PuzzleState& state) {
    bool impossible = false;
    for (const std::vector<Tile>& island : islands(state)) {
        std::vector<Code> codes(island.size());
        std::transform(island.begin(), island.end(), codes.begin(),
                       [&](Tile tile) { return side_code(state, tile, Left); });
        for (const Code code : codes) {
            // With a `match_sz` of 3, an island showing 1, 1, 1 and 2 is judged lost, because 2
            // appears once. Whole codes are counted, so a plain 7 and a fixed 1607 do not add up.
            // A clear board has no islands and gives false.
            if (std::count(codes.begin(), codes.end(), code) < state.match_sz) impossible = true;
        }
    }
    return impossible;
}

}  // namespace quorvel
