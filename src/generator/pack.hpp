#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/puzzle.hpp"
#include "runtime/data/data_files.hpp"
#include "runtime/data/random.hpp"

namespace quorvel {

inline constexpr int puzzles_per_pack = 6;

/// Where one thumbnail lies in its pack's atlas, and the rectangle it covers when drawn.
struct AtlasSprite {
    double s1 = 0, t1 = 0, s2 = 0, t2 = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double width = 0, height = 0;
    ExtraFields extra;

    bool operator==(const AtlasSprite&) const = default;
};

/// The thumbnails of a pack's puzzles, in the puzzles' order.
struct PackAtlas {
    std::string atlas_base64;  ///< A PNG image.
    std::vector<AtlasSprite> sprites;

    bool operator==(const PackAtlas&) const = default;
};

struct PackRecord {
    int pack_num = 1;
    int num_puzzles = puzzles_per_pack;
    std::vector<PuzzleState> puzzles;  ///< Fewer than num_puzzles while the pack is being made.
    std::optional<PackAtlas> atlas;    ///< Stored as the pack's own fields atlas_base64 and sprites.
    ExtraFields extra;

    bool has_all_puzzles() const { return static_cast<int>(puzzles.size()) >= num_puzzles; }

    bool operator==(const PackRecord&) const = default;
};

/// The names of the premade levels, by pack and puzzle number.
using PremadePacks = std::map<int, std::map<int, std::string>>;

/// Makes any puzzle of any pack, the same each time it is asked.
class PackSource {
public:
    /// Reads the pack list. `unique_seed` makes the packs above 50 this installation's own.
    PackSource(DataFiles files, std::int64_t unique_seed);

    const PremadePacks& premade_packs() const { return premade_packs_; }

    Random get_pack_rand(int pack_num, int puzzle_num) const;

    /// The premade level that the pack list names, or else a generated puzzle. Given `verify`, a generated
    /// puzzle's statistics and solution are printed there and the solution is replayed.
    PuzzleState gen_pack_puzzle(int pack_num, int puzzle_num, std::ostream* verify = nullptr) const;

    /// Adds the first puzzle that the pack lacks and, after the last, puts the pack in order.
    void add_next_puzzle(PackRecord& pack) const;

    /// Adds every puzzle that the pack lacks.
    void add_missing_puzzles(PackRecord& pack) const;

private:
    DataFiles files_;
    std::int64_t unique_seed_;
    PremadePacks premade_packs_;
};

/// Shortest solution first, renumbered. Pack 1 keeps its teaching order.
void sort_puzzles_by_difficulty(PackRecord& pack);

}  // namespace quorvel
