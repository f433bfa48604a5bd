/*
 * Records draw calls as offsets into shared arrays of vertex bytes and uniform values, with
 * bindings resolved at the time of recording.
 */
#include "runtime/graphics/draw_list.hpp"

#include <cassert>
#include <stdexcept>

namespace quorvel {
namespace {

UniformValue look_up(const DrawState& state, const std::string& name) {
    if (name == "MV") return state.model_view;
    // The innermost binding wins, but none can replace MV.
    for (const UniformScope* scope = state.scope; scope; scope = scope->outer)
        for (const Uniform& uniform : scope->uniforms)
            if (uniform.name == name) return uniform.value;
    throw std::logic_error("nothing binds the uniform " + name);
}

}  // namespace

void DrawList::add(const DrawState& state, std::span<const VertexAttribute> attributes,
                   std::size_t vertex_size, const void* quads, std::size_t quad_count) {
    assert(state.pipeline.program);
    // An empty batch returns before any look-up, so its uniforms need not be bound.
    if (quad_count == 0) return;
    // The offsets are the sizes before this call's data is appended. The attributes are kept by
    // pointer and must outlive the list.
    calls_.push_back({state.pipeline, attributes.data(), attributes.size(), vertex_size, vertex_bytes_.size(),
                      quad_count, uniform_values_.size()});

    for (const Program::Input& uniform : state.pipeline.program->uniforms()) {
        const UniformValue& value = uniform_values_.emplace_back(look_up(state, uniform.name));
        // Revisions take part in comparing lists, so a new revision of the same texture makes them
        // differ.
        if (const auto* texture = std::get_if<TexturePtr>(&value))
            texture_revisions_.push_back((*texture)->revision());
    }

    const auto* bytes = static_cast<const unsigned char*>(quads);
    vertex_bytes_.insert(vertex_bytes_.end(), bytes, bytes + quad_count * 4 * vertex_size);
}

void DrawList::clear() {
    calls_.clear();
    uniform_values_.clear();
    texture_revisions_.clear();
    vertex_bytes_.clear();
}

}  // namespace quorvel
