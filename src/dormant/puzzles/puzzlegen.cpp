/*
 * Builds a puzzle from its end to its beginning. Each round lays one or two groups on top of the
 * board, where they are the only matches, and then exchanges two neighbouring stacks. Since an
 * exchange undoes itself, playing the recorded moves forwards brings each round's groups back
 * together, removes them and uncovers the board of the round before. Rounds go on until no groups
 * can be laid or the limit is reached. The finished solution is then replayed on a copy, and a
 * failed check throws.
 */
#include "dormant/puzzles/puzzlegen.hpp"

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

namespace quorvel::puzzlegen {
namespace {

constexpr int max_moves = 1000;
constexpr int placement_attempts = 101;
constexpr int grouping_attempts = 51;
constexpr int growth_passes = 100;
constexpr int exchange_tries = 10000;

// Unlike `assert`, this also checks in builds that define NDEBUG.
void require(bool condition, const char* failure) {
    if (!condition) throw std::logic_error(failure);
}

// `integer` counts from 1, hence the subtraction. The list must not be empty.
Tile any_tile(const std::vector<Tile>& tiles, Random& rand) {
    return tiles[rand.integer(static_cast<int>(tiles.size())) - 1];
}

// The result may lie off the board, so callers test it with `has_room` or `outer_color`, which
// both allow for that.
Tile any_neighbour(Tile tile, Random& rand) {
    constexpr Side directions[]{Top, Bottom, Left, Right};
    return neighbour(tile, directions[rand.integer(4) - 1]);
}

// `contains` has to come first, since `colors` indexes without a check.
bool has_room(const StackBoard& state, Tile tile) {
    return state.contains(tile) && std::ssize(state.colors(tile)) < state.depth;
}

std::vector<Tile> filled_tiles(const StackBoard& state) {
    std::vector<Tile> tiles = state.tiles();
    std::erase_if(tiles, [&](Tile tile) { return state.colors(tile).empty(); });
    return tiles;
}

/// A group starts on top of earlier ones where it can, which keeps the puzzle in one piece.
std::vector<Tile> seed_tiles(const StackBoard& state) {
    // The first list that keeps a tile with room wins. On an empty board the first has none, so
    // the second offers every tile; when all stacks are full, both fail.
    for (std::vector<Tile> tiles : {filled_tiles(state), state.tiles()}) {
        std::erase_if(tiles, [&](Tile tile) { return !has_room(state, tile); });
        if (!tiles.empty()) return tiles;
    }
    return {};
}

// Grows `count` separate groups side by side by random steps, and starts afresh when they get
// stuck.
std::optional<std::vector<Group>> choose_groups(const StackBoard& state, int count, Random& rand) {
    const std::vector<Tile> seeds = seed_tiles(state);
    if (seeds.empty()) return std::nullopt;
    const auto large_enough = [&](const Group& group) { return std::ssize(group) >= state.match_sz; };
    for (int attempt = 0; attempt < grouping_attempts; ++attempt) {
        std::vector<Group> groups(count);
        for (int pass = 0; pass < growth_passes; ++pass) {
            for (Group& group : groups) {
                // An empty group picks its seed; a later step goes from a random member to a
                // random neighbour, which keeps the group connected.
                const Tile tile =
                    group.empty() ? any_tile(seeds, rand) : any_neighbour(any_tile(group, rand), rand);
                // An unsuitable tile just costs the group its turn in this pass. The test against
                // all groups keeps them disjoint and free of duplicates.
                if (has_room(state, tile) && !holds(groups, tile)) group.push_back(tile);
            }
            // A group that is done early goes on growing while another is still too small, so
            // groups may exceed `match_sz`.
            if (std::all_of(groups.begin(), groups.end(), large_enough)) return groups;
        }
    }
    return std::nullopt;
}

/// With the lowest colour that shows on no tile next to one of the group's.
void color_group(StackBoard& state, const Group& group) {
    // Groups are coloured one after the other, so a second group that touches the first sees its
    // new colour and takes another.
    std::set<int> around;
    for (const Tile tile : group)
        for (const Side side : all_sides) around.insert(state.outer_color(neighbour(tile, side)));
    // The 0 of empty and outside tiles does no harm, as the search starts at 1: with 0, 1 and 3
    // around, the colour is 2.
    int color = 1;
    while (around.contains(color)) ++color;
    for (const Tile tile : group) state.colors(tile).insert(state.colors(tile).begin(), color);
}

// The exchange of an earlier round may have left matches elsewhere. They have to be covered by the
// new groups, or they would be removed in play together with these, and the later moves would lack
// their colours.
bool only_groups_match(const StackBoard& state, const std::vector<Group>& groups) {
    const std::vector<Group> matches = detect_matches(state);
    require(matches.size() >= groups.size(), "a group that was laid is no match");
    const std::vector<Tile> tiles = state.tiles();
    return std::all_of(tiles.begin(), tiles.end(),
                       [&](Tile tile) { return holds(matches, tile) == holds(groups, tile); });
}

/// False, with the board as it was, when no more groups fit.
bool place_groups(StackBoard& state, Random& rand) {
    for (int attempt = 0; attempt < placement_attempts; ++attempt) {
        // An empty solution marks the first round, which lays two groups.
        const int count = state.solution.empty() ? 2 : rand.integer(2);
        const std::optional<std::vector<Group>> groups = choose_groups(state, count, rand);
        // Ends the whole search, whether no tile had room or the groups ran out of attempts.
        if (!groups) return false;
        // Works on a copy, so that a rejected attempt leaves the board untouched.
        StackBoard trial = state;
        for (const Group& group : *groups) color_group(trial, group);
        if (only_groups_match(trial, *groups)) {
            state = std::move(trial);
            return true;
        }
    }
    return false;
}

/// Deep tiles are preferred. Two like stacks will do only while the whole board shows one colour.
Move choose_exchange(const StackBoard& state, Random& rand) {
    // Must not come out empty, which holds because `gen_puzzle` lays groups before each exchange.
    std::vector<Tile> tiles = filled_tiles(state);
    // The stable sort keeps stacks of equal height in reading order, so equal boards and random
    // numbers give equal moves.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [&](Tile a, Tile b) { return state.colors(a).size() > state.colors(b).size(); });
    const bool one_color = std::all_of(tiles.begin(), tiles.end(), [&](Tile tile) {
        return state.outer_color(tile) == state.outer_color(tiles.front());
    });
    for (int tries = 0; tries < exchange_tries; ++tries) {
        const double r = rand.real();
        // Squaring favours the front of the list, where the tallest stacks are: of 20 tiles, 0.5
        // picks index 5, so half of the draws fall into the first quarter.
        const Tile from = tiles[static_cast<std::size_t>(r * r * static_cast<double>(tiles.size()))];
        const Tile to = any_neighbour(from, rand);
        // Colour 0 rules out empty and outside tiles. Exchanging equal stacks would change
        // nothing, and so is avoided where another colour shows.
        if (state.outer_color(to) != 0 && (one_color || state.colors(from) != state.colors(to)))
            return {from.row, from.col, to.row, to.col};
    }
    throw std::logic_error("no two tiles can be exchanged");
}

void exchange(StackBoard& state, const Move& move) {
    state.colors(move.from()).swap(state.colors(move.to()));
}

// Takes the board by value, because the replay empties it.
void verify_solution(StackBoard state, std::ostream& out) {
    out << "******** VERIFYING SOLUTION **********\n";
    for (const Move& move : state.solution) {
        out << fmt::format("======= {}/{} -> {}/{} =========\n", move.row1, move.col1, move.row2, move.col2);
        print_board_layer(out, state);
        require(state.outer_color(move.from()) != 0 && state.outer_color(move.to()) != 0,
                "the solution moves an empty tile");
        exchange(state, move);
        // All matches are found before a colour is removed, since removal uncovers others.
        const std::vector<Group> matches = detect_matches(state);
        require(!matches.empty(), "a move of the solution makes no match");
        for (const Group& match : matches)
            for (const Tile tile : match) state.colors(tile).erase(state.colors(tile).begin());
        print_board_layer(out, state);
    }
    require(filled_tiles(state).empty(), "the solution does not clear the board");
}

}  // namespace

void gen_puzzle(StackBoard& state, Random& rand, std::ostream& out) {
    out << "******** GENERATING PUZZLE **********\n";
    // Clears old moves, which would otherwise be replayed too and hide from `place_groups` that
    // this is the first round.
    state.solution.clear();
    for (int n = 1; n <= max_moves; ++n) {
        const bool placed = place_groups(state, rand);
        print_board_layer(out, state);
        if (!placed) break;

        const Move move = choose_exchange(state, rand);
        exchange(state, move);
        // At the front, because the exchange made last is the first to be played.
        state.solution.insert(state.solution.begin(), move);
        out << fmt::format("move: {}/{} -> {}->{}\n", move.row1, move.col1, move.row2, move.col2);
        print_board_layer(out, state);
    }
    verify_solution(state, out);
}

}  // namespace quorvel::puzzlegen
