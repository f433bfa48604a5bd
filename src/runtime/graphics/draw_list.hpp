#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/graphics/program.hpp"
#include "runtime/graphics/texture.hpp"

namespace quorvel {

/// A vertex is a struct of floats that lists them, in order, in a static array `attributes`.
struct VertexAttribute {
    std::string_view name;
    int floats;
};

/// Corners counter-clockwise as seen from the front.
template <class Vertex>
using Quad = std::array<Vertex, 4>;

template <class Vertex>
using QuadBatch = std::vector<Quad<Vertex>>;

using UniformValue = std::variant<vec2, vec4, mat4, TexturePtr>;

struct Uniform {
    std::string name;
    UniformValue value;
};
using Uniforms = std::vector<Uniform>;

/// The uniforms bound on the way down a scene, innermost first.
struct UniformScope {
    std::span<const Uniform> uniforms;
    const UniformScope* outer = nullptr;
};

enum class Cull { None, Front, Back };

struct Pipeline {
    const Program* program = nullptr;
    bool depth_test = false;  ///< The nearer fragment wins and writes its depth.
    Cull cull = Cull::None;
    bool blend = false;                 ///< Premultiplied alpha.
    std::optional<PixelRect> viewport;  ///< Without one, the whole target.

    bool operator==(const Pipeline&) const = default;
};

/// What a node inherits from the nodes above it.
struct DrawState {
    const BuiltinPrograms* programs = nullptr;
    const UniformScope* scope = nullptr;
    mat4 model_view{1};  ///< The uniform `MV`.
    Pipeline pipeline;
};

/// Everything that decides a picture, recorded without touching OpenGL. Equal lists draw equal pictures,
/// which is how a frame at rest is found not to need drawing.
class DrawList {
public:
    struct Call {
        Pipeline pipeline;
        const VertexAttribute* attributes;
        std::size_t attribute_count;
        std::size_t vertex_size;
        std::size_t first_byte;
        std::size_t quad_count;
        std::size_t first_uniform;  ///< Its values follow in the order of the program's uniforms.

        bool operator==(const Call&) const = default;
    };

    template <class Vertex>
    void add(const DrawState& state, const QuadBatch<Vertex>& quads) {
        add(state, Vertex::attributes, sizeof(Vertex), quads.data(), quads.size());
    }

    /// Keeps its memory for the next frame.
    void clear();

    const std::vector<Call>& calls() const { return calls_; }
    const std::vector<UniformValue>& uniform_values() const { return uniform_values_; }
    const std::vector<unsigned char>& vertex_bytes() const { return vertex_bytes_; }

    bool operator==(const DrawList&) const = default;

private:
    void add(const DrawState& state, std::span<const VertexAttribute> attributes, std::size_t vertex_size,
             const void* quads, std::size_t quad_count);

    std::vector<Call> calls_;
    std::vector<UniformValue> uniform_values_;
    std::vector<unsigned> texture_revisions_;
    std::vector<unsigned char> vertex_bytes_;
};

}  // namespace quorvel
