/*
 * Draws batches of tinted quads and builds the common kinds of picture from them. The factories
 * fill in colour, texture and quads, and drawing turns these into uniforms and a pipeline for the
 * draw list.
 */
#include "runtime/scene/picture.hpp"

#include "runtime/scene/drawing.hpp"

namespace quorvel {

Quad<PictureVertex> picture_quad(const Rect& area, const Rect& uv) {
    return {{{{area.left, area.top}, {uv.left, uv.top}},
             {{area.left, area.bottom}, {uv.left, uv.bottom}},
             {{area.right, area.bottom}, {uv.right, uv.bottom}},
             {{area.right, area.top}, {uv.right, uv.top}}}};
}

void Picture::draw_self(DrawList& list, const DrawState& state) const {
    if (color.a <= 0) return;
    // The blend expects premultiplied colour, so the tint is scaled by its own alpha: white at
    // alpha 0.5 becomes 0.5 in all four channels.
    const std::array<Uniform, 2> uniforms{
        {{"color", vec4(vec3(color) * color.a, color.a)}, {"tex", texture}}};
    const UniformScope scope{uniforms, state.scope};
    DrawState inner = state;
    // Points at a local, so `inner` must not be kept beyond this call.
    inner.scope = &scope;
    inner.pipeline.program = texture ? &state.programs->textured : &state.programs->flat;
    inner.pipeline.blend = true;
    list.add(inner, quads);
}

std::shared_ptr<Picture> sprite_node(const Sprite& sprite, Color color) {
    auto picture = std::make_shared<Picture>();
    picture->color = color;
    show_sprite(*picture, sprite);
    return picture;
}

void show_sprite(Picture& picture, const Sprite& sprite) {
    picture.texture = sprite.texture;
    picture.quads = {picture_quad(Rect::around({0, 0}, sprite.size), sprite.uv)};
}

std::shared_ptr<Picture> rect_node(const Rect& area, Color color) {
    auto picture = std::make_shared<Picture>();
    picture->color = color;
    picture->quads = {picture_quad(area, {})};
    return picture;
}

NodePtr full_view_picture(TexturePtr texture) {
    // A size of 2 about the origin spans -1 to 1, which under an identity projection and
    // model-view is the whole of clip space.
    return bind_uniforms({{"P", mat4(1)}}, sprite_node({std::move(texture), {0, 0, 1, 1}, {2, 2}}));
}

}  // namespace quorvel
