#pragma once

#include "runtime/graphics/draw_list.hpp"
#include "runtime/scene/node.hpp"

// The nodes that draw quads with a program of the caller's own.

namespace quorvel {

/// Gives uniforms their values for everything below it. The nearest binding of a name holds.
class Bind final : public Node {
public:
    void set(std::string_view name, UniformValue value);

private:
    void draw_self(DrawList& list, const DrawState& state) const override;

    Uniforms uniforms_;
};

std::shared_ptr<Bind> bind_uniforms(const Uniforms& uniforms, NodePtr child);

/// Changes how everything below it is drawn; what is left unset is inherited.
class Render final : public Node {
public:
    struct Changes {
        const Program* program = nullptr;
        std::optional<bool> depth_test;
        std::optional<Cull> cull;
        std::optional<bool> blend;
        std::optional<PixelRect> viewport;
    };
    Changes changes;

private:
    void draw_self(DrawList& list, const DrawState& state) const override;
};

std::shared_ptr<Render> render_with(const Render::Changes& changes, NodePtr child);

/// Draws a batch as it stands at that moment, so its owner may rewrite it in place at any time.
template <class Vertex>
NodePtr draw_quads(std::shared_ptr<QuadBatch<Vertex>> batch) {
    struct Quads final : Node {
        std::shared_ptr<const QuadBatch<Vertex>> quads;
        void draw_self(DrawList& list, const DrawState& state) const override { list.add(state, *quads); }
    };
    auto node = std::make_shared<Quads>();
    node->quads = std::move(batch);
    return node;
}

template <class Vertex>
NodePtr draw_quads(QuadBatch<Vertex> batch) {
    return draw_quads(std::make_shared<QuadBatch<Vertex>>(std::move(batch)));
}

}  // namespace quorvel
