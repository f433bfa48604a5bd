#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/puzzle.hpp"
#include "runtime/data/data_files.hpp"

namespace quorvel {

// Whatever goes wrong here is a DataError that names the file and the cause.

/// Four capital letters.
bool is_level_name(std::string_view name);
void check_level_name(std::string_view name);
std::string read_level_name(const Json& value);

/// "AABA.level". The name is checked first, so that it cannot lead out of a folder.
std::string level_file_name(std::string_view name);

bool level_exists(const DataFiles& files, std::string_view name);

/// A fresh record of one of the levels in premade_levels/.
PuzzleState load_level(const DataFiles& files, std::string_view name);

/// The names of all premade levels of mode "puzzle", in the order in which the tools take them.
std::vector<std::string> puzzle_levels(const DataFiles& files);

PuzzleState read_level_file(const std::filesystem::path& path);

/// Refuses a record that could not be read back.
void write_level_file(const std::filesystem::path& path, const PuzzleState& state);

}  // namespace quorvel
