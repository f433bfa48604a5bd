#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace quorvel {

using Seconds = std::chrono::duration<double>;

/// Whether the condition came to hold in time.
bool holds_within(Seconds limit, const std::function<bool()>& condition);

/// Throws if the condition has not come to hold after far longer than the busiest machine needs.
void wait_for(const std::string& what, const std::function<bool()>& condition);

/// A running program. It does not outlive this object, nor a test that crashes.
class Process {
public:
    /// Standard output and standard error both go to the file `log`.
    Process(std::vector<std::string> command, std::filesystem::path log);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    bool has_ended();

    /// Waits for the end, and gives the exit status, or minus the signal that caused it.
    int wait();
    int stop(int signal);

    /// The whole lines printed so far.
    std::vector<std::string> lines() const;

private:
    std::filesystem::path log_;
    pid_t id_;
    std::optional<int> status_;
};

}  // namespace quorvel
