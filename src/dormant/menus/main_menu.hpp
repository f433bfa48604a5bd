#pragma once

#include <functional>

#include "dormant/menus/menu_flow.hpp"
#include "runtime/scene/transforms.hpp"

namespace quorvel {

/// An accordion with one page of options.
class MainMenu final : public Node {
public:
    MainMenu(const MenuFlow& flow, bool no_ani);

    /// Slides the menu out to the right, and then calls `after`.
    void exit(std::function<void()> after);

private:
    std::shared_ptr<Translate> slider_;
};

/// With `no_ani` there is neither a sound nor a slide.
void show_main_menu(const MenuFlow& flow, bool no_ani = false);

/// Slides a dark page with the sound switch and the privacy link over the screen on view.
void show_info(const MenuFlow& flow);

/// A button in the top right corner that opens the main menu, as the Escape key then does too.
NodePtr main_menu_button(const MenuFlow& flow, Color color);

}  // namespace quorvel
