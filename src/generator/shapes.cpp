/*
 * Turns drawn shapes into the table of templates that the generator lays on the board. The picture
 * is read into lists of tiles, each list becomes a template with its size, edges and row masks
 * worked out, and each template is flipped and transposed into its other orientations. Only
 * orientations not yet in the table are added. The table is built on the first call of
 * common_shape_templates and shared by every later one.
 */
#include "generator/shapes.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

namespace quorvel {
namespace {

// A line of dashes closes a shape, the last one included, since read_shapes stores a shape only
// when it meets a dash.
constexpr std::string_view shape_picture = R"(
###
-----
#
##
-----
####
-----
###
#
-----
###
 #
-----
##
 ##
-----
#####
-----
#####
  #
-----
#####
  #
  #
-----
####
#
-----
# #
###
-----
###
  ##
-----
###
#
#
-----
####
 #
-----
)";

// The pen moves right with each mark, spaces included, and goes down a row only once the shape has
// a tile. "###" over " #" gives (1,1), (1,2), (1,3), (2,2).
std::vector<std::vector<Tile>> read_shapes(std::string_view picture) {
    std::vector<std::vector<Tile>> shapes;
    std::vector<Tile> shape;
    Tile pen{1, 1};
    for (const char mark : picture) {
        if (mark == '#') shape.push_back(pen);
        // The first dash stores the shape and leaves it empty, so the other dashes of the line do
        // nothing and the newline puts the pen back at row 1.
        if (mark == '-' && !shape.empty()) shapes.push_back(std::exchange(shape, {}));
        if (mark == '\n') pen = {shape.empty() ? 1 : pen.row + 1, 1};
        else ++pen.col;
    }
    return shapes;
}

// Works everything out from the tiles alone, which must count from 1. The flips below therefore
// hand over just their moved tiles.
ShapeTemplate make_template(std::vector<Tile> tiles) {
    ShapeTemplate shape{.tiles = std::move(tiles)};
    for (const Tile tile : shape.tiles) {
        shape.width = std::max(shape.width, tile.col);
        shape.height = std::max(shape.height, tile.row);
        for (const Side side : {Top, Bottom, Left, Right}) {
            const Tile edge = neighbour(tile, side);
            // A place can adjoin two tiles: for "#" over "##", (1,2) lies right of (1,1) and above
            // (2,2), yet is listed once.
            const bool known = std::find(shape.edges.begin(), shape.edges.end(), edge) != shape.edges.end();
            if (!known && !shape.contains(edge)) shape.edges.push_back(edge);
        }
    }
    shape.row_bits.resize(shape.height);
    // The row "# #" gives 1 + 4 = 5. Columns beyond 64 would not fit the mask.
    for (const Tile tile : shape.tiles) shape.row_bits[tile.row - 1] |= std::uint64_t{1} << (tile.col - 1);
    return shape;
}

ShapeTemplate transposed(ShapeTemplate shape) {
    for (Tile& tile : shape.tiles) std::swap(tile.row, tile.col);
    return make_template(std::move(shape.tiles));
}

// In a shape 3 wide, column 1 becomes 3 and column 2 stays.
ShapeTemplate mirrored_left_to_right(ShapeTemplate shape) {
    for (Tile& tile : shape.tiles) tile.col = shape.width - tile.col + 1;
    return make_template(std::move(shape.tiles));
}

ShapeTemplate mirrored_top_to_bottom(ShapeTemplate shape) {
    for (Tile& tile : shape.tiles) tile.row = shape.height - tile.row + 1;
    return make_template(std::move(shape.tiles));
}

// Flips keep the order of the list while moving the tiles, so equal shapes may list them
// differently; hence the comparison as permutations.
void add_unless_known(std::vector<ShapeTemplate>& templates, const ShapeTemplate& shape) {
    const auto is_same = [&](const ShapeTemplate& known) {
        return std::is_permutation(known.tiles.begin(), known.tiles.end(), shape.tiles.begin(),
                                   shape.tiles.end());
    };
    if (std::none_of(templates.begin(), templates.end(), is_same)) templates.push_back(shape);
}

// Two diagonal states times two vertical times two horizontal make eight candidates for each
// drawing. A straight bar keeps two of them.
std::vector<ShapeTemplate> make_templates() {
    std::vector<ShapeTemplate> templates;
    for (const std::vector<Tile>& tiles : read_shapes(shape_picture)) {
        const ShapeTemplate drawn = make_template(tiles);
        for (const ShapeTemplate& turned : {drawn, transposed(drawn)}) {
            for (const ShapeTemplate& shape : {turned, mirrored_top_to_bottom(turned)}) {
                add_unless_known(templates, shape);
                add_unless_known(templates, mirrored_left_to_right(shape));
            }
        }
    }
    return templates;
}

}  // namespace

bool ShapeTemplate::contains(Tile tile) const {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

// The table is never changed after it is built, so pointers into it hold until the program ends.
const std::vector<ShapeTemplate>& common_shape_templates() {
    static const std::vector<ShapeTemplate> templates = make_templates();
    return templates;
}

}  // namespace quorvel
