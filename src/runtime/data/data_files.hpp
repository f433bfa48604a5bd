#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/data/json.hpp"

namespace quorvel {

/// The files shipped with a program, named by their path below one folder ("assets/sounds/pop.ogg").
class DataFiles {
public:
    explicit DataFiles(std::filesystem::path root) : root_(std::move(root)) {}

    /// The files in ../share/quorvel as seen from the running program.
    static DataFiles beside_program();

    std::filesystem::path path(const std::string& name) const { return root_ / name; }
    bool exists(const std::string& name) const;

    /// These throw a DataError that names the file when it is missing or malformed.
    std::string read(const std::string& name) const;
    Json read_json(const std::string& name) const;

private:
    std::filesystem::path root_;
};

}  // namespace quorvel
