#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dormant/menus/menu_kit.hpp"
#include "home/menu.hpp"
#include "runtime/scene/transforms.hpp"

namespace quorvel {

struct AccordionItem {
    std::string label;
    vec3 color;
    std::function<NodePtr(const Rect& page)> get_content;  ///< An item without a page never opens.
    std::function<void()> onpress;                         ///< For any press on it, its open page included.
};

/// A panel of headers at the window's right edge. One of them is open, and its page takes the height left
/// over.
class Accordion final : public Node {
public:
    /// Items count from 1. `on_click_out` hears of presses to the left of the panel.
    Accordion(const MenuKit& kit, std::vector<AccordionItem> items, int open_item,
              std::function<void()> on_click_out);

    /// Has every page built afresh the next time it is opened.
    void reset_content();

private:
    struct Vertex {
        vec3 vert;
        vec3 color;
        vec2 uv;

        static constexpr std::array<VertexAttribute, 3> attributes{{{"vert", 3}, {"color", 3}, {"uv", 2}}};
    };
    struct Section {
        AccordionItem item;
        std::shared_ptr<Translate> label;
        NodePtr cached_page;
    };

    /// Where a section lies when section `open` is the open one.
    Rect span(std::size_t section, std::size_t open) const;

    /// Places the sections on their way from where they lay while `was_open` was.
    void lay_out(std::size_t was_open, float progress);
    void add_face(const std::array<vec3, 4>& corners, vec3 color);
    void show_page();
    void press(vec2 point);
    void open(std::size_t section);

    Shell& shell_;
    Rect panel_;
    vec2 grain_repeats_;
    std::vector<Section> sections_;
    std::size_t open_;
    std::function<void()> on_click_out_;
    std::shared_ptr<QuadBatch<Vertex>> faces_ = std::make_shared<QuadBatch<Vertex>>();
    NodePtr page_ = group();
};

std::shared_ptr<Accordion> create_accordian(const MenuKit& kit, std::vector<AccordionItem> items,
                                            int open_item, std::function<void()> on_click_out = {});

/// Menu rows for an accordion's page, starting `margin` below its top.
NodePtr page_rows(Shell& shell, const Rect& page, std::vector<MenuItem> rows, float margin,
                  float spacing = row_height);

}  // namespace quorvel
