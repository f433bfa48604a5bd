/*
 * Generates and discards every puzzle of 200 packs, writing its TEST line first, so that after a
 * throw the last such line names the failing puzzle.
 */
#include "tools/generator/soak.hpp"

#include <ostream>

namespace quorvel {

void test_puzzlegen_long(const PackSource& packs, std::ostream& out) {
    constexpr int last_pack = 200;
    for (int pack_num = 1; pack_num <= last_pack; ++pack_num) {
        for (int puzzle_num = 1; puzzle_num <= puzzles_per_pack; ++puzzle_num) {
            out << "TEST " << pack_num << '/' << puzzle_num << '\n';
            packs.gen_pack_puzzle(pack_num, puzzle_num, &out);
        }
    }
}

}  // namespace quorvel
