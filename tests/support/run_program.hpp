#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "runtime/data/files.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {

struct ProgramResult {
    int status;
    std::string output;
    std::string complaint;  ///< Its standard error.
};

/// Runs one of the built programs in a folder, as a shell would. It gets neither a display nor a sound
/// device.
inline ProgramResult run_program(const std::string& command, const std::filesystem::path& folder) {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const TempFolder streams;
    // SDL unloads the graphics driver on its way out, which makes the driver's caches look like leaks.
    const char* environment = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS=detect_leaks=0";
    const std::string line =
        fmt::format("cd '{0}' && ({1} '{2}'/{3}) >'{4}/out' 2>'{4}/err'", folder.string(), environment,
                    programs.string(), command, streams.path().string());
    const int result = std::system(line.c_str());
    return {WEXITSTATUS(result), read_required_file(streams.path() / "out"),
            read_required_file(streams.path() / "err")};
}

/// Expects a command to fail, with a single line on standard error that matches the pattern `complaint`.
/// Gives what it printed before that.
inline std::string expect_refusal(const std::string& command, const std::filesystem::path& folder,
                                  const std::string& complaint) {
    const ProgramResult result = run_program(command, folder);
    EXPECT_EQ(result.status, 1) << command;
    EXPECT_THAT(result.complaint, testing::MatchesRegex(complaint + '\n')) << command;
    EXPECT_EQ(std::count(result.complaint.begin(), result.complaint.end(), '\n'), 1) << command;
    return result.output;
}

}  // namespace quorvel
