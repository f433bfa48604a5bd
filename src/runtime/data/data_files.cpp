/*
 * Finds the shipped files relative to the running program and reads them as text or JSON.
 */
#include "runtime/data/data_files.hpp"

#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"

namespace quorvel {

DataFiles DataFiles::beside_program() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) throw DataError("cannot find the program's own folder: " + error.message());
    // Drops the program's name and its folder: /opt/game/bin/play leads to
    // /opt/game/share/quorvel.
    return DataFiles(program.parent_path().parent_path() / "share" / "quorvel");
}

bool DataFiles::exists(const std::string& name) const {
    // A failed lookup counts as a missing file instead of throwing.
    std::error_code ignored;
    return std::filesystem::exists(path(name), ignored);
}

std::string DataFiles::read(const std::string& name) const { return read_required_file(path(name)); }

Json DataFiles::read_json(const std::string& name) const {
    const std::string text = read(name);
    return blaming(path(name).string(), [&] { return parse_json(text); });
}

}  // namespace quorvel
