#pragma once

#include <map>
#include <string>
#include <vector>

#include "view/stage.hpp"

namespace quorvel {

struct Card {
    NodePtr picture;
    double seconds;
};

Card title_card(const Shell& shell);
Card text_card(const Shell& shell, const std::string& text, double seconds);

/// Flashes up each of the levels in turn, and leaves the last on view. A card comes before the level whose
/// number, from 1, is its key.
NodePtr montage(Stage& stage, std::vector<std::string> level_names, std::map<int, Card> cards);

}  // namespace quorvel
