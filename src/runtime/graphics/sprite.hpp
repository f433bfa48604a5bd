#pragma once

#include <map>
#include <string>

#include "runtime/graphics/texture.hpp"

namespace quorvel {

/// A rectangle of a premultiplied texture, and the size at which it is drawn.
struct Sprite {
    TexturePtr texture;
    Rect uv;
    vec2 size{0};
};

/// Named sprites that share one texture.
class SpriteAtlas {
public:
    /// Loads assets/sprites/<name>.json and the image it names.
    SpriteAtlas(const DataFiles& files, const std::string& name);

    /// Throws DataError when the atlas has no such sprite.
    const Sprite& operator[](const std::string& name) const;

private:
    std::map<std::string, Sprite> sprites_;
};

}  // namespace quorvel
