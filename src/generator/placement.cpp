#include "generator/placement.hpp"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstdint>

#include "board/rings.hpp"
#include "generator/diagnostics.hpp"

namespace quorvel {
namespace {

/// Places of the board as bits, row by row, so that a shape is tried at 64 column offsets in one step. Each
/// row has a spare word for the bits that a shift carries over.
class PlaceBits {
public:
    static constexpr int word_bits = 64;

    explicit PlaceBits(const PuzzleState& state)
        : words_per_row_(offset_words(state.num_cols) + 1), words_(words_per_row_ * state.num_rows) {}

    /// How many words hold the column offsets from 0 to num_cols - 1.
    static int offset_words(int num_cols) { return (num_cols + word_bits - 1) / word_bits; }

    void insert(Tile tile) {
        word(tile.row - 1, (tile.col - 1) / word_bits) |= std::uint64_t{1} << ((tile.col - 1) % word_bits);
    }

    void insert(const ShapePlacement& placement) {
        insert(*placement.shape, placement.row_os, placement.col_os / word_bits,
               std::uint64_t{1} << (placement.col_os % word_bits));
    }

    /// Places the shape at row offset `row_os` and at each column offset word_bits * `at` + c for which bit c
    /// of `offsets` is set.
    void insert(const ShapeTemplate& shape, int row_os, int at, std::uint64_t offsets) {
        for (int row = 0; row < shape.height; ++row) {
            std::uint64_t* words = &word(row_os + row, at);
            for (std::uint64_t bits = shape.row_bits[row]; bits != 0; bits &= bits - 1) {
                const int col = std::countr_zero(bits);
                words[0] |= offsets << col;
                if (col != 0) words[1] |= offsets >> (word_bits - col);
            }
        }
    }

    int num_rows() const { return static_cast<int>(words_.size() / words_per_row_); }
    int words_per_row() const { return static_cast<int>(words_per_row_); }
    std::uint64_t word(int row, int at) const { return words_[row * words_per_row_ + at]; }

    int count() const {
        int count = 0;
        for (const std::uint64_t word : words_) count += std::popcount(word);
        return count;
    }

    /// These places and those that share a side with one of them, up to column `num_cols`.
    PlaceBits with_neighbours(int num_cols) const {
        PlaceBits near = *this;
        const int spare = words_per_row() - 1;
        for (int row = 0; row < num_rows(); ++row) {
            for (int at = 0; at < spare; ++at) {
                const std::uint64_t here = word(row, at);
                std::uint64_t& spread = near.word(row, at);
                spread |= here << 1 | here >> 1 | word(row, at + 1) << (word_bits - 1);
                if (at > 0) spread |= word(row, at - 1) >> (word_bits - 1);
                if (row > 0) spread |= word(row - 1, at);
                if (row + 1 < num_rows()) spread |= word(row + 1, at);
            }
            const int cols_in_last_word = num_cols - word_bits * (spare - 1);
            if (cols_in_last_word < word_bits)
                near.word(row, spare - 1) &= (std::uint64_t{1} << cols_in_last_word) - 1;
        }
        return near;
    }

    /// The places that are in either.
    PlaceBits& operator|=(const PlaceBits& other) {
        for (std::size_t n = 0; n < words_.size(); ++n) words_[n] |= other.words_[n];
        return *this;
    }

private:
    std::uint64_t& word(int row, int at) { return words_[row * words_per_row_ + at]; }

    std::size_t words_per_row_;
    std::vector<std::uint64_t> words_;
};

/// Places made ready to be met by shapes: each word of them stands shifted by every column that a shape has.
class PlacesToMeet {
public:
    explicit PlacesToMeet(const PlaceBits& places)
        : widest_(widest_shape()),
          shifts_per_row_(static_cast<std::size_t>(places.words_per_row() - 1) * widest_),
          shifted_(shifts_per_row_ * places.num_rows()) {
        for (int row = 0; row < places.num_rows(); ++row) {
            for (int at = 0; at + 1 < places.words_per_row(); ++at) {
                for (int col = 0; col < widest_; ++col) {
                    std::uint64_t shifted = places.word(row, at) >> col;
                    if (col != 0) shifted |= places.word(row, at + 1) << (PlaceBits::word_bits - col);
                    shifted_[index(row, at, col)] = shifted;
                }
            }
        }
    }

    /// Bit c says whether the shape at row offset `row_os` and column offset word_bits * `at` + c meets a
    /// place.
    std::uint64_t meets(const ShapeTemplate& shape, int row_os, int at) const {
        std::uint64_t met = 0;
        for (const Tile tile : shape.tiles) met |= shifted_[index(row_os + tile.row - 1, at, tile.col - 1)];
        return met;
    }

private:
    static int widest_shape() {
        static const int widest =
            std::max_element(common_shape_templates().begin(), common_shape_templates().end(),
                             [](const ShapeTemplate& a, const ShapeTemplate& b) { return a.width < b.width; })
                ->width;
        return widest;
    }

    std::size_t index(int row, int at, int col) const {
        return row * shifts_per_row_ + static_cast<std::size_t>(at) * widest_ + col;
    }

    int widest_;
    std::size_t shifts_per_row_;
    std::vector<std::uint64_t> shifted_;
};

/// The column offsets word_bits * `at` + c, as bits c, at which a shape of this width lies on the board.
std::uint64_t offsets_on_board(int num_cols, int width, int at) {
    const int num_offsets = num_cols - width + 1 - PlaceBits::word_bits * at;
    if (num_offsets <= 0) return 0;
    if (num_offsets >= PlaceBits::word_bits) return ~std::uint64_t{0};
    return (std::uint64_t{1} << num_offsets) - 1;
}

/// The column offsets word_bits * `at` + c, as bits c, at which a template fits at one row offset.
struct Fits {
    const ShapeTemplate* shape;
    int row_os;
    int at;
    std::uint64_t offsets;
};

/// The places that take no more shapes: those that are full, and those of `exclude`.
PlaceBits blocked_places(const GenerationState& gen, const std::vector<ShapePlacement>& exclude) {
    PlaceBits blocked(gen.state);
    for_each_tile(gen.state, [&](Tile tile) {
        if (gen.coverage(tile) == gen.state.depth) blocked.insert(tile);
    });
    for (const ShapePlacement& placement : exclude) blocked.insert(placement);
    return blocked;
}

PlaceBits covered_places(const GenerationState& gen) {
    PlaceBits covered(gen.state);
    for_each_tile(gen.state, [&](Tile tile) {
        if (gen.coverage(tile) > 0) covered.insert(tile);
    });
    return covered;
}

/// An upper bound of the places covered at the end.
int reachable_cover(const PlaceBits& covered, PlaceBits coverable, int largest_size) {
    const int num_coverable = coverable.count();
    int reachable = (coverable |= covered).count();
    // So few places hold only one more shape.
    constexpr int two_smallest_shapes = 6;
    if (num_coverable < two_smallest_shapes) reachable -= num_coverable - largest_size;
    return reachable;
}

std::vector<int> draw_allowed_colors(GenerationState& gen, const ShapePlacement& placement) {
    std::bitset<color_radix> near;
    for (const std::vector<Tile>* places : {&placement.shape->tiles, &placement.shape->edges}) {
        for (const Tile place : *places) {
            const Tile tile = placement.board_tile(place);
            if (on_board(gen.state, tile)) near.set(display_color1(outer_ring(gen.state, tile)[Left]));
        }
    }
    std::vector<int> colors;
    for (int color = 1; color <= gen.settings.max_colors; ++color) {
        if (!near[color]) colors.push_back(color);
    }
    shuffle(gen.rand, colors);
    return colors;
}

int draw_other_color(GenerationState& gen, int color) {
    int other = color;
    while (other == color) other = gen.rand.integer(gen.settings.max_colors);
    return other;
}

void set_outer_side(PuzzleState& state, Tile tile, Side side, Code code) {
    Ring ring = outer_ring(state, tile);
    ring[side] = code;
    set_ring(state, tile.row, tile.col, 1, ring);
}

/// Puts a dot on both sides of one joint within the shape.
void add_dot(GenerationState& gen, const ShapePlacement& placement, int color) {
    const ShapeTemplate& shape = *placement.shape;
    Tile tile;
    Side side = Left;
    do {
        tile = placement.board_tile(shape.tiles[gen.rand.integer(shape.size()) - 1]);
        side = all_sides[gen.rand.integer(4) - 1];
    } while (!placement.covers(neighbour(tile, side)));

    const Code dot = make_color(color, draw_other_color(gen, color), CodeKind::Dot);
    set_outer_side(gen.state, tile, side, dot);
    set_outer_side(gen.state, neighbour(tile, side), opposite(side), dot);
}

void set_shape_cells(GenerationState& gen, ShapePlacement& placement, int color) {
    const GeneratorSettings& settings = gen.settings;
    Code fixed_code = 0;
    for (const Tile shape_tile : placement.shape->tiles) {
        const Tile tile = placement.board_tile(shape_tile);
        const bool fixed = gen.fixed_count < settings.max_fixed && gen.rand.real() < settings.fixed_chance;
        if (fixed) {
            if (fixed_code == 0)
                fixed_code = make_color(color, draw_other_color(gen, color), CodeKind::Fixed);
            ++placement.num_fixed;
            ++gen.fixed_count;
        }

        // The first shape on a place fills its whole depth, so that one match will empty it.
        const bool first = gen.coverage(tile)++ == 0;
        const int filling = first ? gen.state.depth - 1 : 0;
        for (int n = 0; n < filling; ++n) insert_ring(gen.state, tile.row, tile.col, solid_ring(color));
        insert_ring(gen.state, tile.row, tile.col, solid_ring(fixed ? fixed_code : color));
        if (first) ++gen.num_covered;
    }

    if (gen.rand.real() < settings.dot_chance) {
        add_dot(gen, placement, color);
        placement.num_dots = 1;
        ++gen.dot_count;
    }
    if (settings.debug) record_placement(gen, placement);
}

}  // namespace

std::vector<CandidateShape> gen_candidate_shapes(const GenerationState& gen,
                                                 const std::vector<ShapePlacement>& exclude) {
    const PuzzleState& state = gen.state;
    const PlacesToMeet blocked(blocked_places(gen, exclude));

    std::vector<Fits> fits;
    PlaceBits coverable(state);
    int largest_size = 0;
    for (const ShapeTemplate* shape : gen.shape_templates) {
        for (int row_os = 0; row_os <= state.num_rows - shape->height; ++row_os) {
            for (int at = 0; at < PlaceBits::offset_words(state.num_cols); ++at) {
                const std::uint64_t offsets =
                    offsets_on_board(state.num_cols, shape->width, at) & ~blocked.meets(*shape, row_os, at);
                if (offsets == 0) continue;
                coverable.insert(*shape, row_os, at, offsets);
                largest_size = std::max(largest_size, shape->size());
                fits.push_back({shape, row_os, at, offsets});
            }
        }
    }
    // Most searches that fail end here, so the candidates are listed only after.
    const PlaceBits covered = covered_places(gen);
    if (!gen.is_full_enough(reachable_cover(covered, coverable, largest_size))) return {};

    const PlacesToMeet near(covered.with_neighbours(state.num_cols));
    std::vector<CandidateShape> candidates;
    for (const auto& [shape, row_os, at, offsets] : fits) {
        std::uint64_t joining = gen.num_covered == 0 ? offsets : offsets & near.meets(*shape, row_os, at);
        for (; joining != 0; joining &= joining - 1) {
            const int col_os = PlaceBits::word_bits * at + std::countr_zero(joining);
            candidates.push_back({{shape, row_os, col_os}});
        }
    }
    return candidates;
}

std::optional<ShapePlacement> place_shape(GenerationState& gen, std::vector<CandidateShape>& candidates) {
    const auto candidate = candidates.begin() + (gen.rand.integer(static_cast<int>(candidates.size())) - 1);
    std::vector<int>& colors = candidate->colors;
    if (colors.empty()) colors = draw_allowed_colors(gen, candidate->placement);

    std::optional<ShapePlacement> placed;
    if (!colors.empty()) {
        placed = candidate->placement;
        set_shape_cells(gen, *placed, colors.back());
        colors.pop_back();
        ++gen.total_placed_shapes;
    }
    if (colors.empty()) candidates.erase(candidate);
    return placed;
}

void undo_place(GenerationState& gen, const ShapePlacement& placement) {
    for (const Tile shape_tile : placement.shape->tiles) {
        const Tile tile = placement.board_tile(shape_tile);
        const bool last = --gen.coverage(tile) == 0;
        expand_tile(gen.state, tile.row, tile.col, last ? gen.state.depth : 1);
        if (last) --gen.num_covered;
    }
    gen.fixed_count -= placement.num_fixed;
    gen.dot_count -= placement.num_dots;
    if (gen.settings.debug) gen.debug_replay.pop_back();
}

int compute_max_density(const GenerationState& gen) {
    constexpr int window = 3;
    int highest = 0;
    for_each_tile(gen.state, [&](Tile corner) {
        if (!on_board(gen.state, {corner.row + window - 1, corner.col + window - 1})) return;
        int covered = 0;
        for (int row = corner.row; row < corner.row + window; ++row) {
            for (int col = corner.col; col < corner.col + window; ++col)
                covered += gen.coverage({row, col}) > 0;
        }
        highest = std::max(highest, covered);
    });
    return highest;
}

}  // namespace quorvel
