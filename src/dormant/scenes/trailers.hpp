#pragma once

#include <string>
#include <vector>

#include "view/stage.hpp"

namespace quorvel {

/// Shows the trailer scene that the first argument names, "1" to "6", or else an empty window. The others
/// name levels. Throws when a scene lacks a level or cannot load it.
void show_demo(Stage& stage, const std::vector<std::string>& args);

}  // namespace quorvel
