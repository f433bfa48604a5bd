/*
 * Keeps named texts as one file each or in a map that dies with its object. In both, loading an
 * unknown name gives nothing.
 */
#include "runtime/data/storage.hpp"

#include "runtime/data/files.hpp"

namespace quorvel {

std::optional<std::string> FileStorage::load(const std::string& name) { return read_file(location(name)); }

void FileStorage::save(const std::string& name, std::string_view text) {
    // Must come first: write_file creates its draft inside this folder and does not make it.
    make_folder(folder_);
    write_file(location(name), text);
}

std::string FileStorage::location(const std::string& name) const {
    return (folder_ / (name + suffix_)).string();
}

std::optional<std::string> MemoryStorage::load(const std::string& name) {
    const auto found = texts_.find(name);
    if (found == texts_.end()) return std::nullopt;
    return found->second;
}

void MemoryStorage::save(const std::string& name, std::string_view text) { texts_[name] = text; }

}  // namespace quorvel
