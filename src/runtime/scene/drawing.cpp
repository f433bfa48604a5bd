/*
 * Scene nodes that alter the draw state for their subtree. Each copies the state it is given,
 * changes the copy and passes it to Node::draw_self, so siblings outside are unaffected.
 */
#include "runtime/scene/drawing.hpp"

namespace quorvel {

void Bind::set(std::string_view name, UniformValue value) {
    // Drops an earlier value first, so a name occurs once at most.
    std::erase_if(uniforms_, [name](const Uniform& uniform) { return uniform.name == name; });
    uniforms_.push_back({std::string(name), std::move(value)});
}

void Bind::draw_self(DrawList& list, const DrawState& state) const {
    // Lives on the stack and links to the outer scope; it is valid only until this call returns.
    const UniformScope scope{uniforms_, state.scope};
    DrawState inner = state;
    inner.scope = &scope;
    Node::draw_self(list, inner);
}

std::shared_ptr<Bind> bind_uniforms(const Uniforms& uniforms, NodePtr child) {
    auto node = std::make_shared<Bind>();
    for (const Uniform& uniform : uniforms) node->set(uniform.name, uniform.value);
    node->append(std::move(child));
    return node;
}

void Render::draw_self(DrawList& list, const DrawState& state) const {
    DrawState inner = state;
    Pipeline& pipeline = inner.pipeline;
    if (changes.program) pipeline.program = changes.program;
    // The optional tells an explicit false, which switches the test off, from unset, which
    // inherits.
    if (changes.depth_test) pipeline.depth_test = *changes.depth_test;
    if (changes.cull) pipeline.cull = *changes.cull;
    if (changes.blend) pipeline.blend = *changes.blend;
    if (changes.viewport) pipeline.viewport = changes.viewport;
    Node::draw_self(list, inner);
}

std::shared_ptr<Render> render_with(const Render::Changes& changes, NodePtr child) {
    auto node = std::make_shared<Render>();
    node->changes = changes;
    node->append(std::move(child));
    return node;
}

}  // namespace quorvel
