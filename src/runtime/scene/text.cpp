/*
 * Lays out text as one quad per glyph, for the base class to draw with the face's texture. Setting
 * a text decodes it, measures its height, then places it line by line from the top down, and the
 * widest line gives the width.
 */
#include "runtime/scene/text.hpp"

#include <algorithm>

#include "runtime/data/utf8.hpp"

namespace quorvel {
namespace {

/// The share of a text's extent that lies before its origin.
template <class Align>
float share_before_origin(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

}  // namespace

Text::Text(const Face& face, Alignment alignment) : face_(face), alignment_(alignment) {
    texture = face.texture;
}

void Text::set_text(std::string text) {
    text_ = std::move(text);
    const std::u32string characters = decode_utf8(text_);
    const auto breaks = static_cast<float>(std::count(characters.begin(), characters.end(), U'\n'));
    size_ = {0, face_.ascent + breaks * face_.line_height + face_.descent};

    quads.clear();
    // With ascent 8, descent 2, line height 12 and one line feed the height is 22. Centred, the
    // first baseline is 11 - 8 = 3 and the second -9, so the text spans 11 to -11.
    float baseline = size_.y * share_before_origin(alignment_.vertical) - face_.ascent;
    // The bound is inclusive, so that an empty text or one ending in a line feed still gets its
    // last, empty line.
    for (std::size_t start = 0; start <= characters.size(); baseline -= face_.line_height) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        size_.x =
            std::max(size_.x, add_line(std::u32string_view(characters).substr(start, end - start), baseline));
        start = end + 1;
    }
}

float Text::add_line(std::u32string_view line, float baseline) {
    float width = 0;
    // The width is needed before the first quad can be placed. Characters without a glyph take no
    // room in either loop.
    for (const char32_t character : line)
        if (const GlyphRecord* glyph = face_.glyph(character)) width += glyph->advance;

    float pen = -width * share_before_origin(alignment_.horizontal);
    for (const char32_t character : line) {
        const GlyphRecord* glyph = face_.glyph(character);
        if (!glyph) continue;
        const Rect& box = glyph->box;
        quads.push_back(picture_quad(
            {pen + box.left, baseline + box.bottom, pen + box.right, baseline + box.top}, glyph->uv));
        pen += glyph->advance;
    }
    return width;
}

std::shared_ptr<Text> text_node(const Face& face, std::string text, Color color, Alignment alignment) {
    auto node = std::make_shared<Text>(face, alignment);
    node->color = color;
    node->set_text(std::move(text));
    return node;
}

}  // namespace quorvel
