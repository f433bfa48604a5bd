/*
 * Applies a matrix to everything below a node while drawing. The base class asks the concrete node
 * for the new model-view matrix and draws the children with it.
 */
#include "runtime/scene/transforms.hpp"

#include <glm/ext/matrix_transform.hpp>

#include "runtime/graphics/draw_list.hpp"

namespace quorvel {

void Transform::draw_self(DrawList& list, const DrawState& state) const {
    // Changing a copy keeps the matrix from leaking to this node's siblings.
    DrawState inner = state;
    inner.model_view = apply(state.model_view);
    // The qualified call reaches the group's drawing; an unqualified one would recurse without
    // end.
    Node::draw_self(list, inner);
}

mat4 Translate::apply(const mat4& model_view) const { return glm::translate(model_view, vec3(position, z)); }
mat4 Scale::apply(const mat4& model_view) const { return glm::scale(model_view, scale); }
mat4 Rotate::apply(const mat4& model_view) const { return glm::rotate(model_view, angle, axis); }

std::shared_ptr<Translate> translate(vec2 position, NodePtr child) {
    auto node = std::make_shared<Translate>();
    node->position = position;
    // Without a child the node starts out empty, to be filled later.
    if (child) node->append(std::move(child));
    return node;
}

std::shared_ptr<Scale> scale(float factor, NodePtr child) {
    auto node = std::make_shared<Scale>();
    node->scale = vec3(factor);
    node->append(std::move(child));
    return node;
}

std::shared_ptr<Rotate> rotate(float angle, NodePtr child) {
    auto node = std::make_shared<Rotate>();
    node->angle = angle;
    node->append(std::move(child));
    return node;
}

}  // namespace quorvel
