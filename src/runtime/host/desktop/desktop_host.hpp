#pragma once

#include <filesystem>
#include <memory>

#include "runtime/host/host.hpp"

namespace quorvel {

/// The host of a desktop computer: an SDL window and the default sound device.
std::unique_ptr<Host> make_desktop_host(std::unique_ptr<StateStorage> storage);

/// Where this user's programs keep their data: $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path user_data_folder();

}  // namespace quorvel
