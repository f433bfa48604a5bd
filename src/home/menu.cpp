/*
 * Builds the rows and pages that menus are made of. A submenu stacks its items downwards, looks at
 * the pointer each frame and passes a press to the row under it, whose callbacks do the work and
 * supply the new label and tick. The ready-made rows and menu_page keep references to the shell,
 * which must outlive them.
 */
#include "home/menu.hpp"

#include "runtime/scene/actions.hpp"
#include "shell/slides.hpp"
#include "shell/widgets.hpp"

namespace quorvel {
namespace {

constexpr float menu_left = -170;
constexpr float menu_right = 180;
// Columns are measured from the submenu's own middle; x_ is added when drawing and taken off the
// pointer when testing.
constexpr float label_left = menu_left + 30;
constexpr float label_scale = 0.45F;
constexpr float widest_label = 270;
constexpr vec2 tickbox_at{150, -20};

class Submenu final : public Node {
public:
    Submenu(Shell& shell, std::vector<MenuItem> items, vec2 origin, float spacing)
        : input_(shell.input),
          x_(origin.x),
          spacing_(spacing),
          area_{menu_left, origin.y, menu_right, origin.y} {
        // The area starts with no height, and each row pushes its lower edge down. Three rows of
        // 60 from y = 100 end at 40, -20 and -80.
        for (MenuItem& item : items) add_row(shell, std::move(item));
        run(every_frame([this] { update(); }));
    }

private:
    // Only the lower edge is stored, as the upper one is that of the row before.
    struct Row {
        MenuItem item;
        float bottom;
        std::shared_ptr<Text> label;
        NodePtr tick;
    };

    void add_row(const Shell& shell, MenuItem item) {
        const float top = area_.bottom;
        area_.bottom -= spacing_;
        const auto label =
            text_node(shell.font.regular64, item.get_label(), item.color, {HAlign::Left, VAlign::Top});
        append(translate({x_ + label_left, top}, fit_text(label, label_scale, widest_label)));

        NodePtr tick;
        if (item.is_checked) {
            tick = tagged("tick", sprite_node(shell.sprites["ui_tick"], item.color));
            tick->hidden = !item.is_checked();
            append(place(vec2(x_, top) + tickbox_at,
                         group(sprite_node(shell.sprites["ui_tickbox"], item.color), tick)));
        }
        // The item is moved away last, after its label and tick have been made from it.
        rows_.push_back({std::move(item), area_.bottom, label, tick});
    }

    void update() {
        const vec2 point = input_.pointer_position() - vec2(x_, 0);
        if (!input_.pointer_pressed() || !area_.strictly_contains(point)) return;
        for (Row& row : rows_) {
            // Rows run from top to bottom, so the first whose lower edge is under the point is the
            // one hit. With edges at 40 and -20, a press at -10 passes the first and hits the
            // second.
            if (point.y <= row.bottom) continue;
            if (row.tick || point.x < label_left + label_scale * row.label->width()) press(row);
            // A press beside a short label ends the search too, without acting.
            return;
        }
    }

    // The callback runs first, because the label and the tick are then read from the state it
    // changed. Without a callback the label stays as it is.
    static void press(Row& row) {
        if (row.item.onpress) {
            row.item.onpress();
            row.label->set_text(row.item.get_label());
        }
        if (row.tick) row.tick->hidden = !row.item.is_checked();
    }

    const Input& input_;
    float x_;
    float spacing_;
    Rect area_;
    std::vector<Row> rows_;
};

}  // namespace

NodePtr create_submenu(Shell& shell, std::vector<MenuItem> items, float y, float spacing, float x) {
    return std::make_shared<Submenu>(shell, std::move(items), vec2(x, y), spacing);
}

MenuItem sound_row(Shell& shell, Color color) {
    const auto toggle = [&shell] {
        shell.global_state.sfx_muted = !shell.global_state.sfx_muted;
        shell.save_state();
        shell.sounds.play_ui_pop();
    };
    // The tick stands for sound being on, the opposite of the stored flag.
    return {[&shell] { return shell.strings["sfx"]; }, toggle, color,
            [&shell] { return !shell.global_state.sfx_muted; }};
}

MenuItem privacy_row(Shell& shell, std::string address, Color color) {
    const auto open = [&shell, address = std::move(address)] {
        const auto& open_url = shell.host.services().open_url;
        // Tested at the press, not when the row is built; without the service the row does
        // nothing, not even make a sound.
        if (!open_url) return;
        shell.sounds.play_ui_pop();
        open_url(address);
    };
    return {[&shell] { return shell.strings["privacy"]; }, open, color};
}

NodePtr menu_page(Shell& shell, Color paper, Color ink, NodePtr content,
                  std::function<void()> open_previous) {
    constexpr float bleed = 10;
    const Rect& bounds = shell.window.bounds();
    NodePtr page = group(
        rect_node({bounds.left, bounds.bottom - bleed, bounds.right + bleed, bounds.top + bleed}, paper),
        std::move(content));
    // Holds a plain reference to the page. The page owns the button and the button this callback,
    // so a shared pointer here would keep the page alive for good.
    const auto go_back = [&shell, &self = *page, open_previous = std::move(open_previous)] {
        slide_away(shell, self, open_previous, Uncovered::Runs);
    };
    page->append(ui_sprite_button(shell.input, shell.sprites["backbutton"],
                                  left_button_position(shell.window), ink, go_back));
    // Whoever shows the page without a slide must start it, as settings_page does after a rebuild.
    page->paused = true;
    return page;
}

}  // namespace quorvel
