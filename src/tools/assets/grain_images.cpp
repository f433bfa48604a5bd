#include "tools/assets/grain_images.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "runtime/data/data_files.hpp"
#include "runtime/data/files.hpp"
#include "runtime/data/image.hpp"
#include "runtime/data/random.hpp"
#include "runtime/data/table_text.hpp"

namespace quorvel {
namespace {

constexpr double grain_strength = 0.075;
constexpr std::uint64_t grain_seed = 1;
constexpr int alpha = 3;

/// In the order of the sheet.
constexpr const char* tile_templates[] = {"tile0.png", "tile3.png", "tile1.png", "tile2.png",
                                          "entangled.png"};

/// A template and the place of its bottom left pixel on the sheet.
struct Sprite {
    Image shape;
    int x;
    int y;
};

Image read_template(const DataFiles& templates, const std::string& name) {
    const std::string png = templates.read(name);
    return blaming(templates.path(name).string(), [&] { return decode_png(png); });
}

/// A staircase rising to the right, with a gutter of one pixel to the left of each step.
std::vector<Sprite> lay_out_sheet(const DataFiles& templates) {
    std::vector<Sprite> sprites;
    int right = 0;
    int top = 0;
    for (const char* name : tile_templates) {
        const Sprite& sprite = sprites.emplace_back(Sprite{read_template(templates, name), right + 1, top});
        right = sprite.x + sprite.shape.width;
        top = sprite.y + sprite.shape.height;
    }
    return sprites;
}

/// Half of the pixels are 0 and the others only just above, alike in all four channels.
Image grain(int width, int height, Random& rand) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double value = std::max((rand.real() - 0.5) * grain_strength, 0.0);
            std::fill_n(image.pixel(x, y), Image::Rgba, static_cast<std::uint8_t>(std::lround(value * 255)));
        }
    }
    return image;
}

Image gen_tile(const Image& shape, Random& rand) {
    Image image = grain(shape.width, shape.height, rand);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.pixel(x, y)[alpha] = 0;
    }
    return image;
}

Image gen_spritesheet(const std::vector<Sprite>& sprites, Random& rand) {
    const Sprite& last = sprites.back();
    Image sheet = grain(last.x + last.shape.width, last.y + last.shape.height, rand);
    for (const auto& [shape, left, bottom] : sprites) {
        for (int y = 0; y < shape.height; ++y) {
            // The gutter repeats the first column, so that filtering does not soften the sprite's edge.
            sheet.pixel(left - 1, bottom + y)[alpha] = shape.pixel(0, y)[alpha];
            for (int x = 0; x < shape.width; ++x) {
                sheet.pixel(left + x, bottom + y)[alpha] = shape.pixel(x, y)[alpha];
            }
        }
    }
    return sheet;
}

Json describe_sheet(const std::vector<Sprite>& sprites, const Image& sheet) {
    const double width = sheet.width;
    const double height = sheet.height;
    Json entries = Json::array();
    for (const auto& [shape, left, bottom] : sprites) {
        // There is no gutter on the right: the rectangle stops one column short instead.
        const int right = left + shape.width - 1;
        entries.push_back({
            {"filename", fmt::format("tiles/tile{}.png", entries.size() + 1)},
            {"x1", 0},
            {"y1", 0},
            {"x2", shape.width},
            {"y2", shape.height},
            {"s1", left / width},
            {"t1", bottom / height},
            {"s2", right / width},
            {"t2", (bottom + shape.height) / height},
            {"width", shape.width},
            {"height", shape.height},
        });
    }
    const Json font_data = {
        {"minfilter", "linear"}, {"magfilter", "linear"}, {"is_premult", true}, {"sprites", entries}};
    return {{"font_data", font_data}, {"texture", "tiles.png"}};
}

}  // namespace

void gen_tiles(const std::filesystem::path& folder, std::ostream& log) {
    const DataFiles templates(folder / "../assets/tile_templates");
    const Image background = read_template(templates, "bg.png");
    const std::vector<Sprite> sprites = lay_out_sheet(templates);

    Random rand(grain_seed);
    write_file(folder / "bg.png", encode_png(gen_tile(background, rand)));
    log << "bg.png\n";

    const Image sheet = gen_spritesheet(sprites, rand);
    write_file(folder / "tiles.table", write_table_text(describe_sheet(sprites, sheet)));
    write_file(folder / "tiles.png", encode_png(sheet));
    log << "tiles.png\n";
}

}  // namespace quorvel
