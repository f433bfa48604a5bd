/*
 * Draws and presses a three-item accordion in a simulated window and judges it by pixel colours,
 * sounds and a log of callbacks. The fixture hands it page builders that note the area they were
 * given, so the tests can tell when a page is built and when an old one is used again. Opening a
 * page takes time, so a test waits after a press before it looks for the page.
 */
#include "dormant/menus/accordion.hpp"

#include "dormant/looking.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr vec3 red{0.8F, 0, 0}, green{0, 0.8F, 0}, blue{0, 0, 0.8F};

/// A header without a page, an open page and a closed one. Each page is white, and far too large.
struct AccordionTest : testing::Test, StageRig {
    AccordionTest() {
        shell.window.clear_color = opaque(colors::bg_color);
        const auto page = [this](const Rect& area) {
            built.emplace_back(area.bottom, area.top);
            // Reaches far beyond the page on three sides but starts at x 0, so clipping shows at
            // the edges and the item's own colour stays visible to the left.
            return rect_node({0, -1000, 1000, 1000}, white);
        };
        // The inner callback copies the letter, since the outer call's parameter is gone by the
        // time of a press.
        const auto note = [this](char letter) { return [this, letter] { pressed += letter; }; };
        // Items count from one, so 2 opens B.
        accordion = create_accordian(
            kit, {{"A", red, {}, note('a')}, {"B", green, page, note('b')}, {"C", blue, page, note('c')}}, 2,
            note('<'));
        shell.root_scene.append(accordion);
        driver.frame();
    }

    void open_at(float y) {
        driver.tap({0, y});
        driver.wait(0.15);
    }

    MenuKit kit{shell};
    std::shared_ptr<Accordion> accordion;
    std::vector<vec2> built;  ///< The bottom and top of each page.
    std::string pressed;
};

TEST_F(AccordionTest, ClipsItsPageAndCastsAShadowDownAndRight) {
    driver.snapshot("accordion");
    // Headers are 60 high. A and B take 305 down to 185, and C takes -245 to -305, which leaves
    // 185 to -245 for the page. The colours at 188 and 182 lie on either side of its top edge.
    EXPECT_THAT(built, ElementsAre(vec2(-245, 185)));
    EXPECT_TRUE(same_color(driver.color_at({100, 275}), red, grain));
    EXPECT_TRUE(same_color(driver.color_at({100, 188}), green, grain));
    EXPECT_TRUE(same_color(driver.color_at({100, 182}), white));
    EXPECT_TRUE(same_color(driver.color_at({-3, 0}), green, grain));
    EXPECT_TRUE(same_color(driver.color_at({100, -248}), blue, grain));

    // A share of 1 means that no pixel in these strips, just right of and below the items, has the
    // background colour. The areas further out and those to the left and above must have nothing
    // drawn.
    EXPECT_EQ(share_drawn(*this, Rect{180, -305, 182, 290}), 1);
    EXPECT_EQ(share_drawn(*this, Rect{-165, -307, 180, -305}), 1);
    for (const Rect& clear :
         {Rect{186, -350, 200, 350}, Rect{-200, -350, -181, 350}, Rect{-200, 306, 200, 350}})
        EXPECT_EQ(share_drawn(*this, clear), 0);

    // The clip has to follow the new window size, or the page would be cut in the wrong place.
    host.resize({1200, 900});
    driver.frame();
    EXPECT_TRUE(same_color(driver.color_at({177, 182}), white));
    EXPECT_TRUE(same_color(driver.color_at({177, 188}), green, grain));
}

TEST_F(AccordionTest, APressGoesToTheItemUnderIt) {
    for (const vec2 point : {vec2(0, 246), vec2(0, 244), vec2(0, -244), vec2(-190, 340), vec2(190, 0),
                             vec2(0, 310), vec2(0, -310)})
        driver.tap(point);
    // Heights 246 and 244 fall on either side of the border between A and B, and -244 is still on
    // B's page. Of the four presses outside the items, one gives '<' and three give nothing.
    EXPECT_EQ(pressed, "abb<");
    EXPECT_THAT(host.take_sounds(), IsEmpty());
    EXPECT_TRUE(same_color(driver.color_at({100, 0}), white));
}

TEST_F(AccordionTest, OpensAnotherPageAfterMovingAndBuildsEachOnce) {
    driver.tap({0, -275});
    EXPECT_THAT(host.take_sounds(), ElementsAre("pop"));
    EXPECT_TRUE(same_color(driver.color_at({100, 100}), green, grain))
        << "no page shows while the items move";
    driver.wait(0.15);
    EXPECT_TRUE(same_color(driver.color_at({100, 150}), blue, grain));
    // With C open its header moves up to between 185 and 125, and its page fills the 430 units
    // below.
    EXPECT_EQ(built.back(), vec2(-305, 125));

    open_at(215);
    EXPECT_TRUE(same_color(driver.color_at({100, 150}), white));
    // B's page is shown again without another call to its builder.
    EXPECT_EQ(built.size(), 2U);

    accordion->reset_content();
    driver.tap({0, -275});
    open_at(215);  // Before the first change has ended.
    // After the reset, C's page would be built once the items have moved, but B is pressed before
    // that. So C is skipped and B is built a second time.
    EXPECT_THAT(built, ElementsAre(built[0], built[1], built[0]));
    EXPECT_TRUE(same_color(driver.color_at({100, -275}), blue, grain));
}

}  // namespace
}  // namespace quorvel
