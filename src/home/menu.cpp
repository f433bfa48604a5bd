#include "home/menu.hpp"

#include "runtime/scene/actions.hpp"
#include "shell/widgets.hpp"

namespace quorvel {
namespace {

constexpr float menu_left = -170;
constexpr float menu_right = 180;
constexpr float label_left = menu_left + 30;
constexpr float label_scale = 0.45F;
constexpr float widest_label = 270;
constexpr vec2 tickbox_at{150, -20};

class Submenu final : public Node {
public:
    Submenu(Shell& shell, std::vector<MenuItem> items, float y, float spacing)
        : input_(shell.input), spacing_(spacing), area_{menu_left, y, menu_right, y} {
        for (MenuItem& item : items) add_row(shell, std::move(item));
        run(every_frame([this] { update(); }));
    }

private:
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
        append(translate({label_left, top}, fit_text(label, label_scale, widest_label)));

        NodePtr tick;
        if (item.is_checked) {
            tick = tagged("tick", sprite_node(shell.sprites["ui_tick"], item.color));
            tick->hidden = !item.is_checked();
            append(place(vec2(0, top) + tickbox_at,
                         group(sprite_node(shell.sprites["ui_tickbox"], item.color), tick)));
        }
        rows_.push_back({std::move(item), area_.bottom, label, tick});
    }

    void update() {
        const vec2 point = input_.pointer_position();
        if (!input_.pointer_pressed() || !area_.strictly_contains(point)) return;
        for (Row& row : rows_) {
            if (point.y <= row.bottom) continue;
            if (row.tick || point.x < label_left + label_scale * row.label->width()) press(row);
            return;
        }
    }

    static void press(Row& row) {
        if (row.item.onpress) {
            row.item.onpress();
            row.label->set_text(row.item.get_label());
        }
        if (row.tick) row.tick->hidden = !row.item.is_checked();
    }

    const Input& input_;
    float spacing_;
    Rect area_;
    std::vector<Row> rows_;
};

}  // namespace

NodePtr create_submenu(Shell& shell, std::vector<MenuItem> items, float y, float spacing) {
    return std::make_shared<Submenu>(shell, std::move(items), y, spacing);
}

MenuItem sound_row(Shell& shell, Color color) {
    const auto toggle = [&shell] {
        shell.global_state.sfx_muted = !shell.global_state.sfx_muted;
        shell.save_state();
        shell.sounds.play_ui_pop();
    };
    return {[&shell] { return shell.strings["sfx"]; }, toggle, color,
            [&shell] { return !shell.global_state.sfx_muted; }};
}

MenuItem privacy_row(Shell& shell, std::string address, Color color) {
    const auto open = [&shell, address = std::move(address)] {
        const auto& open_url = shell.host.services().open_url;
        if (!open_url) return;
        shell.sounds.play_ui_pop();
        open_url(address);
    };
    return {[&shell] { return shell.strings["privacy"]; }, open, color};
}

}  // namespace quorvel
