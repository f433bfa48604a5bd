/*
 * Stacks credit entries under one moving node and lifts it until its end has passed the window's
 * top, when the main menu opens. The constructor lays out the entries once, adding up their
 * height, and update() then moves the roll each frame, by time or by the pointer. The button's
 * colour follows the roll's height.
 */
#include "dormant/menus/credits.hpp"

#include "dormant/menus/backdrop.hpp"
#include "dormant/menus/main_menu.hpp"
#include "home/settings.hpp"
#include "runtime/scene/actions.hpp"
#include "shell/widgets.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr float paragraph_gap = 5;
constexpr float spacer_height = 20;
constexpr float roll_speed = 40;

/// The button fades once the roll has risen this high, to be out of its way.
constexpr float button_fade_y = 150;
constexpr double button_fade_time = 0.3;

class Credits final : public Node {
public:
    Credits(const MenuFlow& flow, const std::vector<CreditsEntry>& entries)
        : flow_(flow),
          shell_(flow.kit.shell),
          roll_(append(tagged("roll", translate({0, shell_.window.bounds().bottom})))),
          button_(*append(main_menu_button(flow, white))->find<Picture>()) {
        for (const CreditsEntry& entry : entries) std::visit([this](const auto& each) { add(each); }, entry);
        run(every_frame([this] { update(); }));
    }

private:
    void add(CreditsSpacer) { height_ += spacer_height; }

    void add(const CreditsParagraph& paragraph) {
        const auto text =
            text_node(*paragraph.face, paragraph.text, colors::ui_black, {HAlign::Center, VAlign::Top});
        roll_->append(place({0, -height_}, text));
        height_ += text->height() * art_scale + paragraph_gap;
    }

    void update() {
        float& y = roll_->position.y;
        const bool was_high = y > button_fade_y;
        if (shell_.input.pointer_down()) {
            const float pointer_y = shell_.input.pointer_position().y;
            // Set on the first frame of a hold, so the roll does not jump to the pointer. With the
            // roll at -100 and the pointer at -250 the grip is 150, and a pointer at -200 then
            // puts the roll at -50.
            if (!grip_) grip_ = y - pointer_y;
            y = pointer_y + *grip_;
        } else {
            grip_.reset();
            y += roll_speed * static_cast<float>(shell_.window.delta_time());
        }

        // Starts a fade only on a crossing of the limit, in either direction, as a drag can bring
        // the roll back down.
        if (const bool high = y > button_fade_y; high != was_high)
            run("fade", tween(button_.color, high ? transparent(white) : white, button_fade_time));
        // Comes last in the method, since it replaces the scene that holds this node.
        if (y - height_ > shell_.window.bounds().top) show_main_menu(flow_);
    }

    // Held by reference, so the flow has to outlive the node.
    const MenuFlow& flow_;
    Shell& shell_;
    std::shared_ptr<Translate> roll_;
    Picture& button_;
    float height_ = 0;
    std::optional<float> grip_;  ///< From the pointer up to the roll's top, while it is held.
};

}  // namespace

void roll_credits(const MenuFlow& flow, const std::vector<CreditsEntry>& entries) {
    Shell& shell = flow.kit.shell;
    // Both the dark text and the white button show on this colour.
    shell.root_scene.replace_children(
        group(flat_backdrop(shell.window, colors::water), std::make_shared<Credits>(flow, entries)));
}

void show_credits(const MenuFlow& flow) {
    const Font& font = flow.kit.shell.font;
    roll_credits(flow,
                 {CreditsParagraph{&font.bold32, "GAME BY"}, CreditsParagraph{&font.title32, game_author}});
}

}  // namespace quorvel
