#pragma once

#include <string>
#include <variant>
#include <vector>

#include "dormant/menus/menu_flow.hpp"

namespace quorvel {

struct CreditsParagraph {
    const Face* face;
    std::string text;
};
struct CreditsSpacer {};
using CreditsEntry = std::variant<CreditsParagraph, CreditsSpacer>;

/// Rolls the entries up the window, or lets the pointer drag them, and then opens the main menu.
void roll_credits(const MenuFlow& flow, const std::vector<CreditsEntry>& entries);

/// Rolls the game's own credits.
void show_credits(const MenuFlow& flow);

}  // namespace quorvel
