/*
 * Reads a font atlas, a JSON file that names a grey image and describes faces by name, into Face
 * values. The faces of one load share one texture, so the image is decoded and uploaded once for
 * them all. Loading faces makes a texture and so needs a current OpenGL context, whereas finding
 * file names or testing for an atlas does not.
 */
#include "runtime/graphics/font.hpp"

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

std::string font_file(const std::string& name) { return "assets/fonts/" + name; }

std::string image_of(const Json& atlas) { return font_file(atlas.at("image").get<std::string>()); }

Face read_face(const Json& entry, const TexturePtr& texture) {
    Face face;
    face.texture = texture;
    face.line_height = entry.at("line_height").get<float>();
    face.ascent = entry.at("ascent").get<float>();
    face.descent = entry.at("descent").get<float>();
    for (const auto& item : entry.at("chars").items()) {
        const auto [x, y, width, height, left, top, advance] = item.value().get<std::array<float, 7>>();
        // Keys are decimal code points, so "65" is the letter A. With left 1, top 20, width 10 and
        // height 24 the box is {1, -4, 11, 20}: y grows upwards, and the glyph reaches 4 below the
        // baseline.
        face.chars[static_cast<char32_t>(std::stoul(item.key()))] = {
            {left, top - height, left + width, top},
            texture_rect(*texture, {x, y}, {width, height}),
            advance};
    }
    return face;
}

}  // namespace

std::string font_atlas_file(const std::string& name) { return font_file(name + ".json"); }

std::string font_image_file(const DataFiles& files, const std::string& name) {
    return image_of(files.read_json(font_atlas_file(name)));
}

bool font_atlas_exists(const DataFiles& files, const std::string& name) {
    return files.exists(font_atlas_file(name));
}

std::map<std::string, Face> load_font_atlas(const DataFiles& files, const std::string& name) {
    const Json atlas = files.read_json(font_atlas_file(name));
    const TexturePtr texture = load_texture(files, image_of(atlas), Image::Grey, {.grey_is_coverage = true});
    std::map<std::string, Face> faces;
    for (const auto& item : atlas.at("faces").items()) faces[item.key()] = read_face(item.value(), texture);
    return faces;
}

Face load_default_face(const DataFiles& files) { return load_font_atlas(files, "default").at("default32"); }

}  // namespace quorvel
