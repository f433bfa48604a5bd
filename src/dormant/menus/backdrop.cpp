/*
 * Makes one opaque rectangle around the origin, 2000 units wider and taller than the window.
 */
#include "dormant/menus/backdrop.hpp"

#include "runtime/scene/picture.hpp"

namespace quorvel {

NodePtr flat_backdrop(const Window& window, vec3 color) {
    constexpr float overhang = 1000;
    return rect_node(Rect::around({0, 0}, window.bounds().size() + 2 * overhang), opaque(color));
}

}  // namespace quorvel
