#pragma once

#include "runtime/window.hpp"

namespace quorvel {

/// The board's depth as seen from the one light, which stands to the camera's upper left.
class ShadowMap {
public:
    ShadowMap(Window& window, const DataFiles& files);

    /// Aims the light at where a board lies in the window as it is now. Boards built earlier go out of date.
    void init_shadow_map();

    /// Makes `caster`, a board's shadow node, the only thing that casts a shadow.
    void render_shadowmap(const NodePtr& caster);

    /// Leaves everything in full light.
    void clear_shadow_map();

    TexturePtr shadow_tex() const { return target_.texture(); }

    /// From the camera's space to the light's clip space.
    mat4 shadow_mat() const { return projection_ * view_; }

private:
    Window& window_;
    Program depth_program_;
    RenderTarget target_;
    mat4 view_{1};
    mat4 projection_{1};
};

}  // namespace quorvel
