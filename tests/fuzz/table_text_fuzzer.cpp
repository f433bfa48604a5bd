// Any text is either refused with a DataError, or read into a table that can be written and read again.

#include <nlohmann/json.hpp>

#include "board/moves.hpp"
#include "board/puzzle_json.hpp"
#include "runtime/data/files.hpp"
#include "runtime/data/table_text.hpp"

namespace quorvel {
namespace {

/// The first writing rounds the reals, so it is the later ones that must agree.
void check_rewriting(const Json& table) {
    const Json rounded = read_table_text(write_table_text(table));
    if (read_table_text(write_table_text(rounded)) != rounded)
        throw std::logic_error("the table has changed");
}

void try_text(std::string_view text) {
    Json table;
    try {
        table = read_table_text(text);
    } catch (const DataError&) {
        return;
    }
    check_rewriting(table);

    PuzzleState level;
    try {
        level = puzzle_from_json(table);
    } catch (const DataError&) {
        return;
    }
    if (level.solution)
        for (const Move& move : *level.solution) play_move(level, move);
    are_feasible_moves(level);
}

}  // namespace
}  // namespace quorvel

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    quorvel::try_text({data, size});
    return 0;
}
