/*
 * Draws puzzles off screen and writes them as PNG files. Each picture is rendered into a square
 * target, read back, freed of its premultiplied alpha and encoded. The batch run does this for
 * each puzzle level in turn.
 */
#include "tools/thumbnails/thumbgen.hpp"

#include <algorithm>
#include <ostream>

#include "board/level_file.hpp"
#include "runtime/data/files.hpp"
#include "view/thumbnails.hpp"

namespace quorvel {
namespace {

/// What is drawn is premultiplied, and a PNG is not: its soft edges would show dark.
Image with_straight_alpha(Image image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* pixel = image.pixel(x, y);
            const int alpha = pixel[3];
            // A fully transparent pixel has no colour to recover, and would divide by zero.
            if (alpha == 0) continue;
            // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128
            // = 128.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha);
        }
    }
    return image;
}

void gen_thumbnail_from_name(Stage& stage, const std::string& level_name,
                             const std::filesystem::path& folder) {
    thumbgen(stage, load_level(stage.shell.files, level_name), folder / (level_name + ".png"));
}

}  // namespace

void thumbgen(Stage& stage, const PuzzleState& state, const std::filesystem::path& filename, Color bg,
              int sz) {
    RenderTarget target({sz, sz});
    // The background is premultiplied too, to match what is drawn over it.
    target.clear(with_alpha(vec3(bg) * bg.a, bg.a));
    genthumb(stage, state, target, {0, 0, sz, sz});
    write_file(filename, encode_png(with_straight_alpha(target.read())));
}

void gen_thumbnails(Stage& stage, const std::filesystem::path& folder, std::ostream& out) {
    const std::vector<std::string> names = puzzle_levels(stage.shell.files);
    make_folder(folder);
    for (const std::string& name : names) {
        // Printed before the drawing, so that after a failure the last name tells which level
        // caused it.
        out << name << '\n';
        gen_thumbnail_from_name(stage, name, folder);
    }
    out << "TOTAL PUZZLES: " << names.size() << '\n';
}

}  // namespace quorvel
