/*
 * Replays a draw list as OpenGL calls: the vertex bytes go up in one piece, then each call sets
 * its pipeline, uniforms and attribute pointers and draws its quads. Every draw refills the vertex
 * buffer, while one index buffer, built in the constructor, serves all calls. The blend function
 * is also set just once, so changing it elsewhere would alter what is drawn here. The caller binds
 * the framebuffer beforehand and passes its size.
 */
#include "runtime/graphics/renderer.hpp"

#include <algorithm>
#include <stdexcept>

#include <GLES2/gl2.h>

namespace quorvel {
namespace {

/// As many as 16-bit indices can reach.
constexpr std::size_t max_quads_per_draw = 65536 / 4;
// Two triangles that share the diagonal from corner 0 to corner 2, so a quad's vertices must go
// round its edge in order.
constexpr std::array<std::size_t, 6> quad_triangles{0, 1, 2, 0, 2, 3};

void set_enabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

void set_pipeline(const Pipeline& pipeline, ivec2 target_size) {
    const PixelRect viewport = pipeline.viewport.value_or(PixelRect{0, 0, target_size.x, target_size.y});
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glUseProgram(pipeline.program->gl_name());
    set_enabled(GL_DEPTH_TEST, pipeline.depth_test);
    set_enabled(GL_BLEND, pipeline.blend);
    set_enabled(GL_CULL_FACE, pipeline.cull != Cull::None);
    glCullFace(pipeline.cull == Cull::Front ? GL_FRONT : GL_BACK);
}

// Visits one uniform value after another. The texture unit counts up across calls, so the first
// texture takes unit 0 and the second unit 1.
struct UniformSetter {
    GLint location = 0;
    GLint texture_unit = 0;

    void operator()(const vec2& value) const { glUniform2fv(location, 1, &value.x); }
    void operator()(const vec4& value) const { glUniform4fv(location, 1, &value.x); }
    void operator()(const mat4& value) const { glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x); }
    void operator()(const TexturePtr& texture) {
        glActiveTexture(GL_TEXTURE0 + texture_unit);
        glBindTexture(GL_TEXTURE_2D, texture->gl_name());
        glUniform1i(location, texture_unit++);
    }
};

// Values have no names here: the first belongs to the first uniform that the program lists, and so
// on. There must be at least as many values as uniforms.
void set_uniforms(const Program& program, const UniformValue* values) {
    UniformSetter setter;
    for (const Program::Input& uniform : program.uniforms()) {
        setter.location = uniform.location;
        // The setter is passed as an lvalue, not copied, or each texture would land on unit 0.
        std::visit(setter, *values++);
    }
}

// Finds an attribute by name and adds up the sizes before it. After attributes of 2 and 2 floats,
// a third starts 16 bytes into the vertex.
void point_at(const Program::Input& input, const DrawList::Call& call, std::size_t offset) {
    for (const VertexAttribute& attribute : std::span(call.attributes, call.attribute_count)) {
        if (attribute.name == input.name) {
            glVertexAttribPointer(
                input.location, attribute.floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(call.vertex_size),
                reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
            return;
        }
        offset += attribute.floats * sizeof(float);
    }
    throw std::logic_error("the vertices lack the attribute " + input.name);
}

void draw_call(const DrawList::Call& call) {
    const auto& inputs = call.pipeline.program->attributes();
    for (const Program::Input& input : inputs) glEnableVertexAttribArray(input.location);
    // The indices start at 0 in each batch, so the pointers move instead. Of 20000 quads the first
    // batch draws 16384 and the second 3616, starting 65536 vertices further on.
    for (std::size_t first = 0; first < call.quad_count; first += max_quads_per_draw) {
        for (const Program::Input& input : inputs)
            point_at(input, call, call.first_byte + first * 4 * call.vertex_size);
        const std::size_t quads = std::min(max_quads_per_draw, call.quad_count - first);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * quad_triangles.size()), GL_UNSIGNED_SHORT,
                       nullptr);
    }
    // An array left enabled could make a later program read through a stale pointer.
    for (const Program::Input& input : inputs) glDisableVertexAttribArray(input.location);
}

}  // namespace

// Quad 2 gets the indices 8, 9, 10, 8, 10, 11. The pattern never changes, so it is uploaded once.
Renderer::Renderer() {
    std::vector<GLushort> indices;
    indices.reserve(max_quads_per_draw * quad_triangles.size());
    for (std::size_t quad = 0; quad < max_quads_per_draw; ++quad)
        for (const std::size_t corner : quad_triangles)
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    // Colours must be premultiplied by their alpha, as the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Renderer::upload(const std::vector<unsigned char>& bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    // Fresh memory for every frame would cost a driver more than the copy does.
    if (bytes.size() > capacity_) {
        // Room to spare keeps a slowly growing list from reallocating each frame: 1000 bytes
        // reserve 2000, which then serve any list up to that size.
        capacity_ = 2 * bytes.size();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
    }
    if (!bytes.empty())
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void Renderer::draw(const DrawList& list, ivec2 target_size) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
    // Leaves the vertex buffer bound, which glVertexAttribPointer relies on in the calls below.
    upload(list.vertex_bytes());
    for (const DrawList::Call& call : list.calls()) {
        set_pipeline(call.pipeline, target_size);
        set_uniforms(*call.pipeline.program, list.uniform_values().data() + call.first_uniform);
        draw_call(call);
    }
}

}  // namespace quorvel
