/*
 * Runs the tile image generator on tiny made-up templates and checks the sheet, its sprite table
 * and the background. Each template's alpha values are letter codes, so a finished sheet can be
 * read back as rows of text and compared with a drawing. The generator is told only the output
 * folder, so the templates must lie where the fixture puts them in relation to it.
 */
#include "tools/assets/grain_images.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"
#include "runtime/data/image.hpp"
#include "runtime/data/table_text.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// The letters' codes start at 97, far above this, so an alpha from a template cannot pass for
// grain.
constexpr int strongest_grain = 10;

bool has_grain_colour(const std::uint8_t* pixel) {
    return pixel[0] <= strongest_grain && pixel[1] == pixel[0] && pixel[2] == pixel[0];
}

/// The top row first: '.' for grain in all four channels, the letter that the alpha spells where only the
/// colour is grain, and '?' for anything else.
std::vector<std::string> spell(const Image& image) {
    std::vector<std::string> rows(image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Row 0 of an image is its bottom one, so the rows are read in reverse.
            const std::uint8_t* pixel = image.pixel(x, image.height - 1 - y);
            const char letter = pixel[3] == pixel[0] ? '.' : static_cast<char>(pixel[3]);
            // The templates are pure red, so any of their colour that got into the sheet would
            // show as '?'.
            rows[y] += has_grain_colour(pixel) ? letter : '?';
        }
    }
    return rows;
}

class GenTiles : public testing::Test {
protected:
    GenTiles() {
        fs::create_directories(templates);
        fs::create_directories(output);
        // 4000 pixels, enough for the background test to measure shares and means. Their red and
        // their alpha of 'z' must both be gone from the result.
        add_template("bg.png", std::vector(40, std::string(100, 'z')));
        add_template("tile0.png", {"ab", "cd"});
        add_template("tile1.png", {"h", "i"});
        add_template("tile2.png", {"jk"});
        add_template("tile3.png", {"efg"});
        add_template("entangled.png", {"lmn", "opq"});
    }

    /// A red image whose alphas are the letters' codes.
    void add_template(const char* name, const std::vector<std::string>& rows) {
        Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                image.pixel(x, y)[0] = 255;
                // The text has its top row first and the image its bottom row, so the order is
                // turned round here.
                image.pixel(x, y)[3] = rows[image.height - 1 - y][x];
            }
        }
        write_file(templates / name, encode_png(image));
    }

    // Must be declared before the two paths, whose initialisers use it.
    TempFolder folder;
    fs::path templates = folder.path() / "assets/tile_templates";
    fs::path output = folder.path() / "output";
    std::ostringstream log;
};

TEST_F(GenTiles, StacksTheTemplatesAlphasInAStaircaseWithGutters) {
    gen_tiles(output, log);
    EXPECT_EQ(log.str(), "bg.png\ntiles.png\n");
    // Each sprite starts above and to the right of the one before, with its first column doubled
    // as the gutter: "ab" becomes "aab". From the bottom left the order is tile0, tile3, tile1,
    // tile2, entangled.
    const std::vector<std::string> expected = {
        "............llmn",  //
        "............oopq",  //
        ".........jjk....",  //
        ".......hh.......",  //
        ".......ii.......",  //
        "...eefg.........",  //
        "aab.............",  //
        "ccd.............",
    };
    EXPECT_EQ(spell(decode_png(read_required_file(output / "tiles.png"))), expected);
}

TEST_F(GenTiles, DescribesEachSpritesPlaceOnTheSheet) {
    gen_tiles(output, log);
    Json atlas = read_table_text(read_required_file(output / "tiles.table"));
    const Json sprites = atlas.at("font_data").at("sprites");
    ASSERT_EQ(sprites.size(), 5u);
    // This is "efg" from tile3.png: the names on the sheet count from one in the order of the
    // staircase. Past its gutter it starts at column 4 of 16 and row 2 of 8 from the bottom, so s1
    // and t1 are both 0.25. s2 is the left edge of its last column, 6/16.
    EXPECT_EQ(sprites[1], R"({"filename": "tiles/tile2.png", "width": 3, "height": 1,
                              "x1": 0, "y1": 0, "x2": 3, "y2": 1,
                              "s1": 0.25, "t1": 0.25, "s2": 0.375, "t2": 0.375})"_json);
    EXPECT_EQ(sprites[4], R"({"filename": "tiles/tile5.png", "width": 3, "height": 2,
                              "x1": 0, "y1": 0, "x2": 3, "y2": 2,
                              "s1": 0.8125, "t1": 0.75, "s2": 0.9375, "t2": 1})"_json);

    // With the sprites taken out, the rest can be compared whole, so an extra field fails too.
    atlas["font_data"].erase("sprites");
    EXPECT_EQ(atlas, R"({"font_data": {"minfilter": "linear", "magfilter": "linear", "is_premult": true},
                         "texture": "tiles.png"})"_json);
}

TEST_F(GenTiles, BackgroundIsTransparentWithFaintGrainInAboutHalfOfItsPixels) {
    gen_tiles(output, log);
    const Image image = decode_png(read_required_file(output / "bg.png"));
    ASSERT_EQ(image.width, 100);
    ASSERT_EQ(image.height, 40);
    int black = 0;
    int sum = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* pixel = image.pixel(x, y);
            // An assertion rather than an expectation, so that the first bad pixel ends the test
            // instead of thousands being reported.
            ASSERT_TRUE(has_grain_colour(pixel) && pixel[3] == 0) << x << ", " << y;
            black += pixel[0] == 0;
            sum += pixel[0];
        }
    }
    // The mean counts the black pixels too: 2.39 over the 47.4% that are not black makes about 5
    // for each of those.
    EXPECT_NEAR(black / 4000.0, 0.526, 0.03);
    EXPECT_NEAR(sum / 4000.0, 2.39, 0.15);
}

TEST_F(GenTiles, AnUnreadableTemplateIsNamedAndNothingIsWritten) {
    const auto run = [&] { gen_tiles(output, log); };
    const auto names_it = testing::ThrowsMessage<DataError>(testing::HasSubstr("entangled.png"));
    // First a file that is no picture, then no file at all. The background's template is sound
    // both times, so an empty output folder shows that nothing is written before every template
    // has been read.
    write_file(templates / "entangled.png", "no picture");
    EXPECT_THAT(run, names_it);
    fs::remove(templates / "entangled.png");
    EXPECT_THAT(run, names_it);
    EXPECT_TRUE(fs::is_empty(output));
}

}  // namespace
}  // namespace quorvel
