/*
 * Draws the sand and sea backgrounds and checks by pixels where they reach, and for the sand also
 * when it ends.
 */
#include "dormant/scenes/backgrounds.hpp"

#include "dormant/looking.hpp"

namespace quorvel {
namespace {

TEST(Backgrounds, SandBlowsAwayToTheRightAndThenReports) {
    StageRig rig;
    int done = 0;
    const NodePtr sand =
        rig.shell.root_scene.append(make_sand(rig.shell.random, {-50, 0, 50, 80}, [&] { ++done; }));
    // A reference, not a copy, so the later checks see the grains as the animation changes them.
    const auto& grains = sand->find<Picture>()->quads;
    rig.driver.wait(0.6);
    rig.driver.snapshot("sand");
    EXPECT_THAT(grains.size(), testing::AllOf(testing::Gt(50U), testing::Le(100U)));
    EXPECT_GT(share_drawn(rig, Rect{55, 0, 200, 150}), 0);
    EXPECT_EQ(share_drawn(rig, Rect{-200, -100, -55, 150}), 0);

    rig.driver.wait(2);
    EXPECT_TRUE(grains.empty());
    // The last grain is gone before the callback runs: not yet after 2.6 seconds, once after 2.9.
    EXPECT_EQ(done, 0);
    rig.driver.wait(0.3);
    EXPECT_EQ(done, 1);
}

TEST(Backgrounds, TheSeaHasAWavyShore) {
    StageRig rig;
    rig.shell.root_scene.append(group(create_bg(rig.shell.window), sea()));
    rig.driver.frame();
    rig.driver.snapshot("sea");
    // Each point lies on the shoreline, with water 10 to its left and background 10 to its right.
    for (const vec2 shore : {vec2(100, -40), vec2(1, 180), vec2(46, 280)}) {
        EXPECT_TRUE(same_color(rig.driver.color_at(shore - vec2(10, 0)), colors::water)) << shore.y;
        EXPECT_TRUE(same_color(rig.driver.color_at(shore + vec2(10, 0)), colors::bg_color)) << shore.y;
    }
}

}  // namespace
}  // namespace quorvel
