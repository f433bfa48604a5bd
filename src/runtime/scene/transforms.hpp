#pragma once

#include "runtime/math.hpp"
#include "runtime/scene/node.hpp"

namespace quorvel {

/// A node that multiplies the model-view matrix `MV` of everything below it.
class Transform : public Node {
protected:
    virtual mat4 apply(const mat4& model_view) const = 0;

private:
    void draw_self(DrawList& list, const DrawState& state) const final;
};

class Translate final : public Transform {
public:
    vec2 position{0};
    float z = 0;

private:
    mat4 apply(const mat4& model_view) const override;
};

class Scale final : public Transform {
public:
    vec3 scale{1};

private:
    mat4 apply(const mat4& model_view) const override;
};

class Rotate final : public Transform {
public:
    float angle = 0;  ///< Radians, right-handed: counter-clockwise about the default axis.
    vec3 axis{0, 0, 1};

private:
    mat4 apply(const mat4& model_view) const override;
};

std::shared_ptr<Translate> translate(vec2 position, NodePtr child = {});
std::shared_ptr<Scale> scale(float factor, NodePtr child);
std::shared_ptr<Rotate> rotate(float angle, NodePtr child);

}  // namespace quorvel
