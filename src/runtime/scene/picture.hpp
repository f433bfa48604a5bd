#pragma once

#include "runtime/graphics/draw_list.hpp"
#include "runtime/graphics/sprite.hpp"
#include "runtime/scene/node.hpp"

namespace quorvel {

struct PictureVertex {
    vec2 vert;
    vec2 uv;

    static constexpr std::array<VertexAttribute, 2> attributes{{{"vert", 2}, {"uv", 2}}};
};

/// Shows the texture's rectangle `uv` over `area`. Swapping two edges of `uv` mirrors it.
Quad<PictureVertex> picture_quad(const Rect& area, const Rect& uv);

/// Flat quads in one tint, blended over what lies behind: a sprite, a rectangle, a text.
class Picture : public Node {
public:
    Color color = white;
    TexturePtr texture;  ///< Premultiplied. Without one the quads are solid.
    QuadBatch<PictureVertex> quads;

protected:
    void draw_self(DrawList& list, const DrawState& state) const override;
};

/// The sprite at one unit per pixel, centred on the origin.
std::shared_ptr<Picture> sprite_node(const Sprite& sprite, Color color = white);

/// Makes a picture show another sprite.
void show_sprite(Picture& picture, const Sprite& sprite);

std::shared_ptr<Picture> rect_node(const Rect& area, Color color);

/// A texture stretched over whatever is being drawn to: the window, a target or a viewport of either.
NodePtr full_view_picture(TexturePtr texture);

}  // namespace quorvel
