#pragma once

#include "runtime/graphics/draw_list.hpp"

namespace quorvel {

/// Turns draw lists into OpenGL calls.
class Renderer {
public:
    Renderer();

    /// Draws into whichever target is being drawn to.
    void draw(const DrawList& list, ivec2 target_size);

private:
    void upload(const std::vector<unsigned char>& bytes);

    GlObject vertices_{GlObject::Buffer};
    std::size_t capacity_ = 0;
    GlObject indices_{GlObject::Buffer};
};

}  // namespace quorvel
