/*
 * Finds matches on a board of colour stacks and prints one layer of it. Matching looks at the
 * outermost colours alone: a scan in reading order starts a flood fill at each filled tile that is
 * not yet part of a match, and keeps the groups that are large enough.
 */
#include "dormant/puzzles/stack_board.hpp"

#include <algorithm>
#include <ostream>

namespace quorvel::puzzlegen {
namespace {

bool holds(const Group& group, Tile tile) {
    return std::find(group.begin(), group.end(), tile) != group.end();
}

// `start` must be filled: empty and outside tiles share colour 0, so a fill from there would
// spread beyond the board without end.
Group group_around(const StackBoard& state, Tile start) {
    Group group{start};
    // The group is also the queue. It grows during the walk, which is why the loop uses an index
    // and not iterators.
    for (std::size_t n = 0; n < group.size(); ++n) {
        for (const Side side : all_sides) {
            const Tile next = neighbour(group[n], side);
            if (state.outer_color(next) == state.outer_color(start) && !holds(group, next))
                group.push_back(next);
        }
    }
    return group;
}

}  // namespace

std::vector<Tile> StackBoard::tiles() const {
    std::vector<Tile> all;
    for (int row = 1; row <= num_rows; ++row)
        for (int col = 1; col <= num_cols; ++col) all.push_back({row, col});
    return all;
}

bool holds(const std::vector<Group>& groups, Tile tile) {
    return std::any_of(groups.begin(), groups.end(), [&](const Group& group) { return holds(group, tile); });
}

std::vector<Group> detect_matches(const StackBoard& state) {
    std::vector<Group> matches;
    for (const Tile tile : state.tiles()) {
        if (state.colors(tile).empty() || holds(matches, tile)) continue;
        Group group = group_around(state, tile);
        if (std::ssize(group) >= state.match_sz) matches.push_back(std::move(group));
    }
    return matches;
}

void print_board_layer(std::ostream& out, const StackBoard& state, int k) {
    out << "---------------------\n";
    for (const StackBoard::Row& row : state.rows) {
        for (const Stack& colors : row) {
            // With `k` 2, a stack of 4 and 1 prints 1, and a stack of just 4 prints a dot.
            if (k <= std::ssize(colors)) out << ' ' << colors[k - 1];
            else out << " .";
        }
        out << '\n';
    }
}

}  // namespace quorvel::puzzlegen
