/*
 * Paints puzzles into a shared atlas, a 64-pixel cell each and ten cells to a row, uploads it once
 * and returns sprites that point into it, in the order of the states.
 */
#include "dormant/menus/fast_thumbnails.hpp"

#include <algorithm>

#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr int atlas_columns = 10;
constexpr int cell_size = 64;

/// From the atlas's top left, for the puzzle at `position` in the list, from 0.
ivec2 cell_corner(int position) {
    // Position 23 gives column 3 and row 2, so (192, 128).
    return ivec2(position % atlas_columns, position / atlas_columns) * cell_size;
}

void paint(Image& atlas, ivec2 corner, const PuzzleState& state) {
    for_each_tile(state, [&](Tile tile) {
        const Code code = outer_ring(state, tile)[Left];
        if (code == 0 || tile.row > cell_size || tile.col > cell_size) return;
        const Color color = glm::round(opaque(colors::tile_color(display_color1(code))) * 255.0F);
        // Tiles count from 1 and the atlas's pixel rows from its bottom, so row 1 lands on the
        // cell's topmost pixels.
        std::uint8_t* pixel = atlas.pixel(corner.x + tile.col - 1, atlas.height - corner.y - tile.row);
        for (int channel = 0; channel < 4; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(color[channel]);
    });
}

}  // namespace

std::vector<Sprite> gen_thumbnail_sprites(const std::vector<PuzzleState>& states) {
    if (states.empty()) return {};
    const auto count = static_cast<int>(states.size());
    Image atlas(atlas_columns * cell_size, cell_corner(count - 1).y + cell_size);
    for (int n = 0; n < count; ++n) paint(atlas, cell_corner(n), states[n]);

    const auto texture = std::make_shared<Texture>(atlas, Sampling{.filter = Filter::Nearest});
    std::vector<Sprite> sprites;
    for (int n = 0; n < count; ++n) {
        // The longer side sets the square, so a board of 5 by 8 gets 8 pixels each way.
        const vec2 size = ivec2(std::min(cell_size, std::max(states[n].num_rows, states[n].num_cols)));
        sprites.push_back({texture, texture_rect(*texture, cell_corner(n), size), size});
    }
    return sprites;
}

}  // namespace quorvel
