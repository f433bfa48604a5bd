/*
 * Draws a stack of coloured sections as quads and animates the change from one open section to
 * another. The constructor builds the labels, faces and first page, then polls the pointer each
 * frame. A press goes through press() to open(), which swaps the open index at once, slides the
 * layout there with lay_out() and ends with show_page(). span() supplies the geometry for drawing,
 * hit testing and page areas, so these agree. Sections are indexed from 0 inside, though callers
 * count from 1.
 */
#include "dormant/menus/accordion.hpp"

#include "dormant/menus/drop_shadow.hpp"
#include "dormant/menus/viewport.hpp"
#include "runtime/scene/actions.hpp"
#include "runtime/scene/drawing.hpp"
#include "shell/widgets.hpp"

namespace quorvel {
namespace {

constexpr vec2 panel_size{360, 610};
constexpr float panel_margin = 20;
constexpr float panel_thickness = 15;
constexpr float header_height = 60;

constexpr vec2 label_inset{10, -6};
constexpr float label_scale = 0.38F;
constexpr float widest_label = 340;

constexpr double relayout_time = 0.125;

}  // namespace

// At least one item is needed, since lay_out() reads the last section, and `open_item` must name
// one of them, since show_page() looks it up with a checked at().
Accordion::Accordion(const MenuKit& kit, std::vector<AccordionItem> items, int open_item,
                     std::function<void()> on_click_out)
    : shell_(kit.shell),
      panel_(Rect::around({shell_.window.bounds().right - panel_margin - panel_size.x / 2, 0}, panel_size)),
      open_(open_item - 1),
      on_click_out_(std::move(on_click_out)) {
    // One texel of grain to a pixel.
    const PixelRect pixels = shell_.window.shape().pixels_of(panel_);
    grain_repeats_ = vec2(pixels.width, pixels.height) / vec2(kit.bg_tex->size());

    append(drop_shadow(kit, panel_));
    append(bind_uniforms({{"tex", kit.bg_tex}}, render_with({.program = &kit.menu}, draw_quads(faces_))));
    for (AccordionItem& item : items) {
        const auto text = text_node(shell_.font.bold96, item.label, white, {HAlign::Left, VAlign::Top});
        const auto label = append(translate({0, 0}, fit_text(text, label_scale, widest_label)));
        sections_.push_back({std::move(item), label});
    }
    append(page_);

    // Needs the sections filled in. The old and new layouts are the same here, so the progress has
    // no effect.
    lay_out(open_, 1);
    show_page();
    run(every_frame([this] {
        if (shell_.input.pointer_pressed()) press(shell_.input.pointer_position());
    }));
}

void Accordion::reset_content() {
    // A page on show stays up, and is rebuilt only after another section has been opened in
    // between.
    for (Section& section : sections_) section.cached_page.reset();
}

// Boundaries below the open section are shifted down by the page height. With three sections that
// is 610 - 3 * 60 = 430, so if section 0 is open it reaches 490 below the panel's top, and section
// 1 takes the 60 after that.
Rect Accordion::span(std::size_t section, std::size_t open) const {
    const float page_height = panel_.height() - header_height * static_cast<float>(sections_.size());
    const auto top_of = [&](std::size_t n) {
        return panel_.top - header_height * static_cast<float>(n) - (n > open ? page_height : 0);
    };
    return {panel_.left, top_of(section + 1), panel_.right, top_of(section)};
}

void Accordion::lay_out(std::size_t was_open, float progress) {
    const float x1 = panel_.left;
    const float x2 = panel_.right;
    constexpr float back = -panel_thickness;
    faces_->clear();
    for (std::size_t n = 0; n < sections_.size(); ++n) {
        const Rect from = span(n, was_open);
        const Rect to = span(n, open_);
        const float top = glm::mix(from.top, to.top, progress);
        const float bottom = glm::mix(from.bottom, to.bottom, progress);
        const vec3 color = sections_[n].item.color;
        add_face({{{x1, top, 0}, {x1, bottom, 0}, {x2, bottom, 0}, {x2, top, 0}}}, color);
        add_face({{{x2, top, 0}, {x2, bottom, 0}, {x2, bottom, back}, {x2, top, back}}}, color);
        sections_[n].label->position = vec2(x1, top) + label_inset;
    }
    const float y1 = panel_.bottom;
    // The underside takes the last section's colour, as that section's bottom edge stays at the
    // panel's bottom whichever one is open.
    add_face({{{x1, y1, 0}, {x1, y1, back}, {x2, y1, back}, {x2, y1, 0}}}, sections_.back().item.color);
}

void Accordion::add_face(const std::array<vec3, 4>& corners, vec3 color) {
    faces_->push_back({{{corners[0], color, {0, grain_repeats_.y}},
                        {corners[1], color, {0, 0}},
                        {corners[2], color, {grain_repeats_.x, 0}},
                        {corners[3], color, grain_repeats_}}});
}

void Accordion::show_page() {
    Section& section = sections_.at(open_);
    if (!section.item.get_content) return;
    if (!section.cached_page) {
        Rect area = span(open_, open_);
        area.top -= header_height;
        section.cached_page = create_viewport(shell_.window, area, section.item.get_content(area));
    }
    page_->replace_children(section.cached_page);
}

void Accordion::press(vec2 point) {
    if (point.x < panel_.left && on_click_out_) on_click_out_();
    if (!panel_.strictly_contains(point)) return;

    // The loop ends inside the list because a point strictly within the panel lies above the last
    // section's bottom.
    std::size_t pressed = 0;
    while (point.y <= span(pressed, open_).bottom) ++pressed;
    const AccordionItem& item = sections_[pressed].item;
    if (item.onpress) item.onpress();
    if (item.get_content && pressed != open_) open(pressed);
}

void Accordion::open(std::size_t section) {
    shell_.sounds.play_ui_pop();
    page_->remove_children();
    // open_ changes here, before the animation starts, so presses during the slide are matched
    // against the final layout.
    const auto pose = [this, was_open = std::exchange(open_, section)](float t) { lay_out(was_open, t); };
    run("relayout", series(animate(relayout_time, ease::cubic_in_out, pose), call([this] { show_page(); })));
}

std::shared_ptr<Accordion> create_accordian(const MenuKit& kit, std::vector<AccordionItem> items,
                                            int open_item, std::function<void()> on_click_out) {
    return std::make_shared<Accordion>(kit, std::move(items), open_item, std::move(on_click_out));
}

NodePtr page_rows(Shell& shell, const Rect& page, std::vector<MenuItem> rows, float margin, float spacing) {
    return create_submenu(shell, std::move(rows), page.top - margin, spacing, (page.left + page.right) / 2);
}

}  // namespace quorvel
