#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fmt/format.h>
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

}  // namespace quorvel
