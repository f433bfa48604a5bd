/*
 * Confines a subtree to a rectangle by narrowing the viewport to its pixels. The projection bound
 * around the child is made from the same rectangle, so the two cancel out and the child keeps its
 * place and scale.
 */
#include "dormant/menus/viewport.hpp"

#include "runtime/scene/drawing.hpp"

namespace quorvel {
namespace {

/// Finds its pixels as it is drawn, and so follows a resize.
class Viewport final : public Node {
public:
    Viewport(const Window& window, const Rect& area) : window_(window), area_(area) {}

private:
    void draw_self(DrawList& list, const DrawState& state) const override {
        // A copy, so that the narrower viewport holds for this subtree alone.
        DrawState inner = state;
        inner.pipeline.viewport = window_.shape().pixels_of(area_);
        Node::draw_self(list, inner);
    }

    const Window& window_;
    Rect area_;
};

}  // namespace

NodePtr create_viewport(const Window& window, const Rect& area, NodePtr child) {
    const auto viewport = std::make_shared<Viewport>(window, area);
    viewport->append(bind_uniforms({{"P", flat_projection(area)}, {"M", mat4(1)}}, std::move(child)));
    return viewport;
}

}  // namespace quorvel
