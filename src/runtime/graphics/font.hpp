#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "runtime/graphics/texture.hpp"

namespace quorvel {

struct GlyphRecord {
    Rect box;  ///< In font pixels from the pen, which stands on the baseline.
    Rect uv;
    float advance = 0;
};

/// One typeface at one size.
struct Face {
    TexturePtr texture;
    std::unordered_map<char32_t, GlyphRecord> chars;
    float line_height = 0;
    float ascent = 0;
    float descent = 0;

    const GlyphRecord* glyph(char32_t character) const {
        const auto found = chars.find(character);
        return found == chars.end() ? nullptr : &found->second;
    }

    /// Makes the face monospaced.
    void set_advance(float advance) {
        for (auto& entry : chars) entry.second.advance = advance;
    }
};

/// The two data files of an atlas. The first names the second, which several atlases may share.
std::string font_atlas_file(const std::string& name);
std::string font_image_file(const DataFiles& files, const std::string& name);

bool font_atlas_exists(const DataFiles& files, const std::string& name);

/// The faces of assets/fonts/<name>.json, by their names.
std::map<std::string, Face> load_font_atlas(const DataFiles& files, const std::string& name);

/// A plain face for tools and sketches, the same in every language. Its atlas bears a name that no language's
/// atlas can, so that no language draws with it.
Face load_default_face(const DataFiles& files);

}  // namespace quorvel
