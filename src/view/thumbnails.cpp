/*
 * Draws a pack's puzzles into one atlas image, stores it in the pack as base64 PNG text, and later
 * turns that text back into sprites. PackGenerator first adds the missing puzzles one call at a
 * time, then steps a coroutine that draws one thumbnail per step and encodes the result. Writing
 * and reading share the same cell arithmetic, so changing the cell size or the columns makes
 * atlases stored earlier fail the checks in decode_thumbnails.
 */
#include "view/thumbnails.hpp"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "runtime/data/base64.hpp"
#include "runtime/data/files.hpp"
#include "runtime/scene/picture.hpp"

namespace quorvel {
namespace {

constexpr float smallest_view = 400;
constexpr float view_margins = 25;

constexpr int cell_size = 200;
constexpr int atlas_columns = 8;

/// A target has no multisampling. Drawn at twice its size and then halved, a thumbnail gets smooth edges and
/// an even pattern.
constexpr int oversampling = 2;

// Five puzzles take one row, 1600 by 200. Eight take two, the second left empty, because the
// division always adds a row.
ivec2 atlas_size(int puzzles) { return ivec2(atlas_columns, puzzles / atlas_columns + 1) * cell_size; }

/// The cell of the puzzle at `position` in its pack's list, from 0.
PixelRect atlas_cell(int position) {
    return {position % atlas_columns * cell_size, position / atlas_columns * cell_size, cell_size, cell_size};
}

AtlasSprite atlas_sprite(const PixelRect& cell, ivec2 image_size) {
    const glm::dvec2 low = glm::dvec2(cell.x, cell.y) / glm::dvec2(image_size);
    const glm::dvec2 high = glm::dvec2(cell.x + cell_size, cell.y + cell_size) / glm::dvec2(image_size);
    return {low.x, low.y, high.x, high.y, 0, 0, cell_size, cell_size, cell_size, cell_size};
}

Routine gen_thumbnail_atlas_coroutine(Stage& stage, PackRecord& pack) {
    const auto count = static_cast<int>(pack.puzzles.size());
    RenderTarget target(atlas_size(count));
    target.clear(Color(0));
    co_await next_frame();

    PackAtlas atlas;
    for (int n = 0; n < count; ++n) {
        genthumb(stage, pack.puzzles[n], target, atlas_cell(n));
        atlas.sprites.push_back(atlas_sprite(atlas_cell(n), target.size()));
        co_await next_frame();
    }

    const Image image = target.read();
    co_await next_frame();
    const std::string png = encode_png(image);
    co_await next_frame();
    atlas.atlas_base64 = base64_encode(png);
    co_await next_frame();
    // Set last, since gen_pack_inc takes a present atlas to mean that the pack is complete.
    pack.atlas = std::move(atlas);
}

// The tolerance absorbs rounding but not a shift of one pixel across, which is 1/1600 = 0.000625.
bool fits(const AtlasSprite& stored, const AtlasSprite& expected) {
    const auto corners = [](const AtlasSprite& s) { return glm::dvec4(s.s1, s.t1, s.s2, s.t2); };
    return glm::distance(corners(stored), corners(expected)) < 1e-4;
}

}  // namespace

void frame_as_thumbnail(Stage& stage, BoardView& view) {
    const vec2 board = view.layout.area.size() + view_margins;
    // A 300 by 500 board needs 525 with its margins, so half is 262.5; one of 375 or less each way
    // gets 200.
    const float half = std::max({smallest_view, board.x, board.y}) / 2;
    view.backdrop->hidden = true;
    view.board_prog->changes.program = &stage.shaders.thumb;
    // With the board at z = 0, its rings lie well inside the near and far planes set below, two
    // thicknesses either way.
    view.board_translate->z = 0;
    view.camera->set("P", glm::ortho(-half, half, -half, half, -2 * tile_d, 2 * tile_d));
}

void genthumb(Stage& stage, PuzzleState puzzle, RenderTarget& target, PixelRect square) {
    BoardView view(stage, puzzle);
    frame_as_thumbnail(stage, view);

    Window& window = stage.shell.window;
    RenderTarget large(ivec2(square.width, square.height) * oversampling);
    large.clear(Color(0));
    window.render(*view.board_node, large);
    window.render(*render_with({.viewport = square}, full_view_picture(large.texture())), target);
}

PackGenerator::PackGenerator(Stage& stage, PackRecord& pack)
    : stage_(stage), pack_(pack), atlas_thread_(gen_thumbnail_atlas_coroutine(stage, pack)) {}

bool PackGenerator::gen_pack_inc() {
    if (pack_.atlas) return true;
    // The coroutine reads the number of puzzles once, before its first wait, so it is stepped only
    // when the list is full.
    if (pack_.has_all_puzzles()) return atlas_thread_.step(0);
    stage_.shell.packs.add_next_puzzle(pack_);
    return false;
}

std::optional<std::vector<Sprite>> decode_thumbnails(const PackRecord& pack) {
    if (!pack.atlas || !pack.has_all_puzzles() || pack.atlas->sprites.size() != pack.puzzles.size())
        return std::nullopt;
    TexturePtr texture;
    try {
        texture = std::make_shared<Texture>(decode_png(base64_decode(pack.atlas->atlas_base64)));
    } catch (const DataError&) {
        return std::nullopt;
    }
    if (texture->size() != atlas_size(pack.num_puzzles)) return std::nullopt;

    std::vector<Sprite> sprites;
    for (const AtlasSprite& region : pack.atlas->sprites) {
        // The number of sprites made so far is also the index of the region being checked.
        if (!fits(region, atlas_sprite(atlas_cell(static_cast<int>(sprites.size())), texture->size())))
            return std::nullopt;
        const vec4 uv(region.s1, region.t1, region.s2, region.t2);
        sprites.push_back({texture, {uv.x, uv.y, uv.z, uv.w}, vec2(cell_size)});
    }
    return sprites;
}

}  // namespace quorvel
