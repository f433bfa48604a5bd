#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

/// Named texts that outlive the program. Every operation throws DataError when it fails.
class StateStorage {
public:
    virtual ~StateStorage() = default;

    /// Nothing when the name was never saved.
    virtual std::optional<std::string> load(const std::string& name) = 0;

    /// Replaces the text whole or not at all.
    virtual void save(const std::string& name, std::string_view text) = 0;

    /// How to tell a person where a name is kept.
    virtual std::string location(const std::string& name) const { return name; }
};

/// One file per name in a folder, which is made by the first save.
class FileStorage final : public StateStorage {
public:
    FileStorage(std::filesystem::path folder, std::string suffix)
        : folder_(std::move(folder)), suffix_(std::move(suffix)) {}

    std::optional<std::string> load(const std::string& name) override;
    void save(const std::string& name, std::string_view text) override;
    std::string location(const std::string& name) const override;

private:
    std::filesystem::path folder_;
    std::string suffix_;
};

/// For programs that must leave no trace.
class MemoryStorage : public StateStorage {
public:
    std::optional<std::string> load(const std::string& name) override;
    void save(const std::string& name, std::string_view text) override;

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace quorvel
