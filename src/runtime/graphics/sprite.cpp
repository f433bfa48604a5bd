/*
 * Loads a sprite atlas: the JSON file names the image and gives each sprite's rectangle in pixels,
 * which becomes texture coordinates here. Lookups then need neither file nor OpenGL.
 */
#include "runtime/graphics/sprite.hpp"

#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"

namespace quorvel {

SpriteAtlas::SpriteAtlas(const DataFiles& files, const std::string& name) {
    const std::string folder = "assets/sprites/";
    const Json atlas = files.read_json(folder + name + ".json");
    const TexturePtr texture =
        load_texture(files, folder + atlas.at("image").get<std::string>(), Image::Rgba);
    for (const auto& item : atlas.at("sprites").items()) {
        const Json& entry = item.value();
        const vec2 corner{entry.at("x").get<float>(), entry.at("y").get<float>()};
        const vec2 pixels{entry.at("w").get<float>(), entry.at("h").get<float>()};
        // The drawn size may differ from the pixels, side by side: an entry with w 64, h 32 and
        // width 32 is drawn 32 by 32.
        const vec2 size{entry.value("width", pixels.x), entry.value("height", pixels.y)};
        sprites_[item.key()] = {texture, texture_rect(*texture, corner, pixels), size};
    }
}

const Sprite& SpriteAtlas::operator[](const std::string& name) const {
    const auto found = sprites_.find(name);
    if (found == sprites_.end()) throw DataError("there is no sprite named " + name);
    return found->second;
}

}  // namespace quorvel
