/*
 * Builds a grid of level pictures as one batch of quads under a node that moves vertically, and
 * turns taps into level numbers. The constructor fixes the grid, the scroll range and the starting
 * row. Each frame update() feeds pointer input to the scroller, copies its position to the node
 * and passes a tap to select(). Drawing and tapping both count from that position, so pictures and
 * hits stay together.
 */
#include "dormant/menus/level_select.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/scene/actions.hpp"
#include "runtime/scene/drawing.hpp"
#include "shell/kinetic_scroll.hpp"
#include "shell/widgets.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr int columns = 3;
constexpr float picture_margin = 10;
constexpr float decel = 5000;

// The strip beside the grid scrolls it for as long as one of its ends is held.
constexpr float strip_width = 50;
constexpr float strip_end_height = 100;
constexpr float strip_speed = 800;
constexpr float arrow_inset = 30;

constexpr vec4 untinted{0};

struct TintedVertex {
    vec2 vert;
    vec2 uv;
    vec4 tint;

    static constexpr std::array<VertexAttribute, 3> attributes{{{"vert", 2}, {"uv", 2}, {"tint", 4}}};
};

Quad<TintedVertex> tinted_quad(const Rect& area, const Sprite& sprite, vec4 tint) {
    const Quad<PictureVertex> plain = picture_quad(area, sprite.uv);
    Quad<TintedVertex> quad{};
    for (std::size_t n = 0; n < quad.size(); ++n) quad[n] = {plain[n].vert, plain[n].uv, tint};
    return quad;
}

// Rounds up: levels 1 to 3 are in row 1, level 4 in row 2.
int row_of(int level) { return (level + columns - 1) / columns; }

/// The scroll position is the height of the first row's top edge.
class LevelSelect final : public Node {
public:
    // Members are set in their order of declaration, as later ones use the cell size and the
    // range. For an area 350 wide that reaches from 0 up to 300, cells are 100, ten levels need
    // 400, and the highest position is 400. A focus on level 7 asks for 300 + 200 = 500 and is
    // clamped to 400.
    LevelSelect(const MenuKit& kit, LevelChoice levels, const Rect& area, int focus)
        : shell_(kit.shell),
          levels_(std::move(levels)),
          cell_size_((area.width() - strip_width) / columns),
          grid_{area.left, std::max(area.bottom, area.top - height_of(row_of(count()))),
                area.right - strip_width, area.top},
          highest_(std::max(area.top, area.bottom + height_of(row_of(count())))),
          scroll_(shell_, std::clamp(area.top + height_of(row_of(focus) - 1), area.top, highest_), decel),
          scrollarea_(append(translate({0, scroll_.position()}))) {
        // pictures() takes its texture from the first sprite, so it needs one.
        if (count() > 0) scrollarea_->append(pictures(kit));
        if (scrolls()) {
            add_arrow({area.right - arrow_inset, area.top - arrow_inset}, 1.5F * pi);
            add_arrow({area.right - arrow_inset, area.bottom + arrow_inset}, 0.5F * pi);
        }
        run(every_frame([this] { update(); }));
    }

private:
    int count() const { return static_cast<int>(levels_.sprites.size()); }
    float height_of(int rows) const { return static_cast<float>(rows) * cell_size_; }
    bool scrolls() const { return highest_ > grid_.top; }

    NodePtr pictures(const MenuKit& kit) const {
        const vec4 locked_tint = opaque(colors::tile_color(9) * 0.9F);
        QuadBatch<TintedVertex> quads;
        for (int level = 1; level <= count(); ++level) {
            const vec2 cell((level - 1) % columns, -((level - 1) / columns));
            // Heights are measured from the scroll position but horizontal places are absolute, as
            // scrollarea_ moves only up and down.
            const Rect square = Rect::around(vec2(grid_.left, 0) + (cell + vec2(0.5F, -0.5F)) * cell_size_,
                                             vec2(cell_size_ - 2 * picture_margin));
            quads.push_back(tinted_quad(square, levels_.sprites[level - 1],
                                        levels_.is_unlocked(level) ? untinted : locked_tint));
            // Added after the level's own picture so that it blends on top.
            if (levels_.is_complete(level))
                quads.push_back(tinted_quad(square, levels_.complete_sprite, untinted));
        }
        return bind_uniforms(
            {{"tex", levels_.sprites.front().texture}},
            render_with({.program = &kit.level_select, .blend = true}, draw_quads(std::move(quads))));
    }

    void add_arrow(vec2 position, float angle) {
        append(place(position, rotate(angle, sprite_node(shell_.sprites["ui_back"]))));
    }

    void update() {
        const Input& input = shell_.input;
        const vec2 point = input.pointer_position();
        if (input.pointer_pressed()) scroll_.stop();
        else if (input.pointer_down() && scrolls()) hold_strip(point);

        const std::optional<vec2> tap = scroll_.update(grid_.strictly_contains(point), grid_.top, highest_);
        scrollarea_->position.y = scroll_.position();
        if (tap) select(*tap);
    }

    void hold_strip(vec2 point) {
        if (point.x <= grid_.right || point.y <= grid_.bottom || point.y >= grid_.top) return;
        // The lower end is tested first and wins where the ends overlap, on a strip under 200
        // high. The flick is repeated on each frame of the hold.
        if (point.y < grid_.bottom + strip_end_height) scroll_.flick(strip_speed);
        else if (point.y > grid_.top - strip_end_height) scroll_.flick(-strip_speed);
    }

    void select(vec2 point) {
        // Rounding up counts cells from 1. With cells of 100, a point 150 right and 150 down gives
        // column 2, row 2 and level 3 * 1 + 2 = 5.
        const ivec2 cell = glm::ceil(vec2(point.x - grid_.left, scroll_.position() - point.y) / cell_size_);
        const int level = columns * (cell.y - 1) + std::clamp(cell.x, 1, columns);
        // The last row may have empty cells, so the range is checked before the callback is asked
        // about a level.
        if (level < 1 || level > count() || !levels_.is_unlocked(level)) return;
        shell_.sounds.play_ui_pop2();
        levels_.onselect(level);
    }

    Shell& shell_;
    LevelChoice levels_;
    float cell_size_;
    Rect grid_;  ///< The part of the area that pictures pass through.
    float highest_;
    KineticScroll scroll_;
    std::shared_ptr<Translate> scrollarea_;
};

}  // namespace

NodePtr make_level_select(const MenuKit& kit, LevelChoice levels, const Rect& area, int focus) {
    return std::make_shared<LevelSelect>(kit, std::move(levels), area, focus);
}

}  // namespace quorvel
