/*
 * Prints each level's name as it loads, while one sorted map gathers the codes of all cells; the
 * totals follow by ascending code, without code 0.
 */
#include "tools/levels/count_colors.hpp"

#include <map>
#include <ostream>

#include "board/level_file.hpp"

namespace quorvel {

void count_colors(const DataFiles& files, std::ostream& out) {
    std::map<Code, int> counts;
    for (const std::string& name : puzzle_levels(files)) {
        out << name << '\n';
        for (const Code code : load_level(files, name).cells) ++counts[code];
    }
    counts.erase(0);
    for (const auto& [code, count] : counts) out << code << ": " << count << '\n';
}

}  // namespace quorvel
