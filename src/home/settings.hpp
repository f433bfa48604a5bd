#pragma once

#include <string>

#include "shell/shell.hpp"

namespace quorvel {

inline constexpr const char* game_author = "The Quorvel team";

/// What the settings page holds: the sound switch, the link to the privacy page, and the credits.
NodePtr settings_content(Shell& shell, const std::string& privacy_address);

}  // namespace quorvel
