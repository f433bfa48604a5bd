#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

/// Data that cannot be read, written or understood. The message is one line, fit to show to the user.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`, and puts `where` before the message of any DataError that it throws.
template <class Work>
auto blaming(std::string_view where, Work work) {
    try {
        return work();
    } catch (const DataError& error) {
        throw DataError(std::string(where) + ": " + error.what());
    }
}

/// Nothing when there is no such file; a file that exists but cannot be read is a DataError.
std::optional<std::string> read_file(const std::filesystem::path& path);

/// Like read_file, but a missing file is a DataError too.
std::string read_required_file(const std::filesystem::path& path);

/// With the folders above it, unless it is there already. Throws DataError.
void make_folder(const std::filesystem::path& path);

/// Whatever happens meanwhile, a crash or a full disk, the file holds either its old bytes or all the new
/// ones, and on return they are on the disk. Throws DataError.
void write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace quorvel
