#include "runtime/data/files.hpp"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace quorvel {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (is_open()) ::close(descriptor_);
    }

    bool is_open() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

[[noreturn]] void fail(std::string_view verb, const fs::path& path, int error) {
    throw DataError(
        fmt::format("cannot {} {}: {}", verb, path.string(), std::generic_category().message(error)));
}

bool write_all(const OpenFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto written = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (written >= 0) bytes.remove_prefix(written);
        else if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> read_file(const fs::path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.is_open()) {
        if (errno == ENOENT) return std::nullopt;
        fail("read", path, errno);
    }
    std::string bytes;
    std::array<char, 16384> block;
    while (const auto size = ::read(file.descriptor(), block.data(), block.size())) {
        if (size > 0) bytes.append(block.data(), size);
        else if (errno != EINTR) fail("read", path, errno);
    }
    return bytes;
}

std::string read_required_file(const fs::path& path) {
    std::optional<std::string> bytes = read_file(path);
    if (!bytes) fail("read", path, ENOENT);
    return std::move(*bytes);
}

void make_folder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) fail("make the folder", path, error.value());
}

void write_file(const fs::path& path, std::string_view bytes) {
    // The draft always has the same name, so one that a killed program left behind goes with the next write.
    // Running programs take turns at it. A file system that cannot lock or flush a folder does without.
    const OpenFile folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY);
    while (::flock(folder.descriptor(), LOCK_EX) != 0 && errno == EINTR) {
    }

    const fs::path draft = path.string() + ".tmp";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.is_open() || !write_all(file, bytes) || ::fsync(file.descriptor()) != 0 ||
        ::rename(draft.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(draft.c_str());
        fail("write", path, error);
    }
    // The new name is on the disk only once its folder is.
    ::fsync(folder.descriptor());
}

}  // namespace quorvel
