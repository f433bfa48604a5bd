#pragma once

#include "runtime/graphics/texture.hpp"

namespace quorvel {

/// An RGBA texture with a depth buffer, to draw into off screen.
class RenderTarget {
public:
    explicit RenderTarget(ivec2 size);

    TexturePtr texture() const { return texture_; }
    ivec2 size() const { return texture_->size(); }

    /// Clears the depth buffer too.
    void clear(Color color);

    Image read() const;

    /// Directs what is drawn from now on into this target.
    void begin_drawing();

private:
    std::shared_ptr<Texture> texture_;
    GlObject depth_{GlObject::Renderbuffer};
    GlObject framebuffer_{GlObject::Framebuffer};
};

/// Directs what is drawn from now on into the window, and clears that.
void clear_window(Color color);

}  // namespace quorvel
