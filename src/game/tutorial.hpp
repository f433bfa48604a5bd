#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "runtime/data/data_files.hpp"

namespace quorvel {

/// The caption of one puzzle.
struct TutorialText {
    std::string string;  ///< The key of its text.
    float y = 240;
    std::optional<int> show_at_step;  ///< It shows from this step on; step 1 is before the first move.
    std::optional<int> forced_steps;  ///< The hand shows this many moves of the solution, unasked.
};

/// By pack number and puzzle number.
using TutorialTexts = std::map<std::pair<int, int>, TutorialText>;

TutorialTexts load_tutorial_texts(const DataFiles& files);

}  // namespace quorvel
