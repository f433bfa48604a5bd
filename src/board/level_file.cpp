/*
 * Reads and writes level files as table text and guards the names they are stored under. Paths to
 * premade levels are built through level_file_name, so a malformed name throws before it reaches
 * the file system. Reading decodes the record and then checks its name.
 */
#include "board/level_file.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "board/checks.hpp"
#include "board/puzzle_json.hpp"
#include "runtime/data/fields.hpp"
#include "runtime/data/files.hpp"
#include "runtime/data/table_text.hpp"

namespace quorvel {
namespace {

std::string premade_path(std::string_view name) { return "premade_levels/" + level_file_name(name); }

}  // namespace

bool is_level_name(std::string_view name) {
    return name.size() == 4 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

void check_level_name(std::string_view name) {
    if (is_level_name(name)) return;
    // Dumping as JSON with ASCII output escapes control characters, and the replace handler keeps
    // invalid UTF-8 from throwing an error of its own in place of this one.
    const std::string quoted = Json(name).dump(-1, ' ', true, Json::error_handler_t::replace);
    throw DataError("the level name " + quoted + " is not four capital letters");
}

std::string read_level_name(const Json& value) {
    std::string name = read_string(value);
    check_level_name(name);
    return name;
}

std::string level_file_name(std::string_view name) {
    check_level_name(name);
    return std::string(name) + ".level";
}

// A malformed name throws here instead of giving false.
bool level_exists(const DataFiles& files, std::string_view name) { return files.exists(premade_path(name)); }

PuzzleState load_level(const DataFiles& files, std::string_view name) {
    return read_level_file(files.path(premade_path(name)));
}

std::vector<std::string> puzzle_levels(const DataFiles& files) {
    return list_of(read_string)(files.read_json("assets/puzzle_levels.json"));
}

PuzzleState read_level_file(const std::filesystem::path& path) {
    const std::string text = read_required_file(path);
    return blaming(path.string(), [&] {
        PuzzleState state = puzzle_from_json(read_table_text(text));
        check_level_name(state.name);
        return state;
    });
}

void write_level_file(const std::filesystem::path& path, const PuzzleState& state) {
    // The whole text is made before write_file is called, so a refused record leaves an existing
    // file as it was.
    const std::string text = blaming(path.string(), [&] {
        check_level_name(state.name);
        check_fits_together(state);
        return write_table_text(puzzle_to_json(state));
    });
    write_file(path, text);
}

}  // namespace quorvel
