/*
 * Pins the number of shape templates of each size, 66 in all, and the exact order of the tiles and
 * edges within a shape.
 */
#include "generator/shapes.hpp"

#include <map>

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Shapes, EveryOrientationStandsOnceAndInItsOrder) {
    const std::vector<ShapeTemplate>& templates = common_shape_templates();
    std::map<int, int> by_size;
    for (const ShapeTemplate& shape : templates) ++by_size[shape.size()];
    EXPECT_EQ(by_size, (std::map<int, int>{{3, 6}, {4, 18}, {5, 34}, {6, 4}, {7, 4}}));

    using Tiles = std::vector<Tile>;
    // These four are the corner of three tiles, each lacking a different place of a two by two
    // square. Comparing vectors makes the order count.
    EXPECT_EQ(templates[2].tiles, (Tiles{{1, 1}, {2, 1}, {2, 2}}));
    EXPECT_EQ(templates[3].tiles, (Tiles{{1, 2}, {2, 2}, {2, 1}}));
    EXPECT_EQ(templates[4].tiles, (Tiles{{2, 1}, {1, 1}, {1, 2}}));
    EXPECT_EQ(templates[5].tiles, (Tiles{{2, 2}, {1, 2}, {1, 1}}));
    EXPECT_EQ(templates[2].edges, (Tiles{{0, 1}, {1, 0}, {1, 2}, {3, 1}, {2, 0}, {3, 2}, {2, 3}}));
}

}  // namespace
}  // namespace quorvel
