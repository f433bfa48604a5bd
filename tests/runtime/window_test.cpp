/*
 * Tests the window and the things drawn in it by running the whole shell on a test host. A test
 * changes the scene or sends events, lets the driver run a frame or a stretch of time, and then
 * reads back pixels, pointer positions or the number of frames presented. Logical coordinates have
 * their origin in the middle of the window and y pointing up.
 */
#include <gtest/gtest.h>

#include "runtime/scene/drawing.hpp"
#include "runtime/scene/particles.hpp"
#include "shell/widgets.hpp"
#include "support/host/stage_rig.hpp"
#include "support/same_color.hpp"

namespace quorvel {
namespace {

constexpr Color red{1, 0, 0, 1};

struct WindowTest : testing::Test, StageRig {};

TEST_F(WindowTest, TheLogicalAreaGrowsAlongOneAxisAndPointerAndPixelsAgree) {
    shell.root_scene.append(rect_node({100, 200, 110, 210}, red));
    // At least 400 by 711.11 units stay visible. The window of 1280 by 720 keeps the height and
    // widens to 711.11 * 16 / 9 = 1264.2, and the one of 300 by 900 keeps the width and grows to
    // 1200 high.
    const struct {
        ivec2 pixels;
        vec2 logical;
    } cases[]{{{900, 1600}, {400, 711.11F}}, {{1280, 720}, {1264.2F, 711.11F}}, {{300, 900}, {400, 1200}}};
    for (const auto& c : cases) {
        host.resize(c.pixels);
        driver.frame();
        EXPECT_LT(glm::distance(shell.window.bounds().size(), c.logical), 0.01F);

        // The middle of the red square, worked out from the pixels alone.
        const glm::dvec2 share = glm::dvec2(105, -205) / glm::dvec2(c.logical) + 0.5;
        host.events.emplace_back(PointerEvent{.position = share});
        driver.frame();
        EXPECT_LT(glm::distance(shell.input.pointer_position(), vec2(105, 205)), 0.01F);
        // Pointer shares count down from the top and screenshot rows up from the bottom, hence 1 -
        // share.y.
        const ivec2 pixel = glm::dvec2(share.x, 1 - share.y) * glm::dvec2(c.pixels);
        EXPECT_EQ(host.screenshot().pixel(pixel.x, pixel.y)[0], 255);
        EXPECT_EQ(shell.window.shape().pixels_of(shell.window.bounds()),
                  (PixelRect{0, 0, c.pixels.x, c.pixels.y}));
    }

    // Relies on the last case above, where 300 pixels show 400 units. The top inset of 60 pixels
    // is 80 units, leaving 600 - 80 = 520, and the bottom one of 30 is 40 units.
    host.insets = {.bottom = 30, .top = 60};
    driver.frame();
    EXPECT_FLOAT_EQ(shell.window.safe().top, 520);
    EXPECT_FLOAT_EQ(shell.window.safe().bottom, -560);
}

TEST_F(WindowTest, DrawsAFrameOnlyWhenThePictureChanges) {
    RenderTarget target({4, 4});
    target.clear(red);
    const auto picture = sprite_node({target.texture(), {0, 0, 1, 1}, {50, 50}});
    const auto node = shell.root_scene.append(translate({0, 0}, picture));
    driver.frame();

    // The changes add up, so hiding has to follow those made to the node and its picture, which
    // would not show afterwards.
    const std::pair<const char*, std::function<void()>> changes[]{
        {"position", [&] { node->position.x += 1; }},
        {"vertex", [&] { picture->quads[0][0].vert.x -= 1; }},
        {"texture content", [&] { target.clear(white); }},
        {"tint", [&] { picture->color.a = 0.5F; }},
        {"hiding", [&] { node->hidden = true; }},
        {"clear colour", [&] { shell.window.clear_color = red; }},
        {"exposure", [&] { host.events.emplace_back(ExposeEvent{}); }}};
    for (const auto& [what, change] : changes) {
        const int before = host.frames_presented;
        change();
        // Long enough for several frames, of which exactly one may be presented.
        driver.wait(0.1);
        EXPECT_EQ(host.frames_presented, before + 1) << what;
    }
}

TEST_F(WindowTest, AStallCountsAsOneShortFrame) {
    // The time is cut in both readings, so that nothing animated by them leaps after a stall.
    shell.window.frame(30);
    EXPECT_LE(shell.window.delta_time(), 0.1);
    EXPECT_LE(shell.window.frame_time(), 0.1);
}

TEST_F(WindowTest, TintsBlendAsStraightAlphaAndLongBatchesAreDrawnWhole) {
    shell.window.clear_color = {0, 0, 1, 1};
    const auto picture = shell.root_scene.append(rect_node({}, {1, 0, 0, 0.5F}));
    // The visible quad comes after 20,000 empty ones, so a batch cut short would lose it. Together
    // they have 80,004 corners, more than 16-bit indices can number.
    picture->quads.resize(20000);
    picture->quads.push_back(picture_quad({-10, -10, 10, 10}, {}));
    driver.frame();
    EXPECT_TRUE(same_color(driver.color_at({0, 0}), {0.5F, 0, 0.5F}));
}

TEST_F(WindowTest, TextIsMeasuredAlignedAndFitted) {
    const Face& face = shell.font.regular32;
    const auto text = text_node(face, "H\nHHH", white, {HAlign::Right, VAlign::Top});
    EXPECT_FLOAT_EQ(text->width(), 3 * face.glyph('H')->advance);
    EXPECT_FLOAT_EQ(text->height(), face.ascent + face.line_height + face.descent);
    ASSERT_EQ(text->quads.size(), 4U);
    // Quad 0 is the only letter of the first line and quad 3 the last of the second; the line
    // break has no quad. Aligned to the right, both share one x.
    EXPECT_FLOAT_EQ(text->quads[0][0].vert.x, text->quads[3][0].vert.x);
    EXPECT_FLOAT_EQ(text->quads[0][0].vert.y - text->quads[3][0].vert.y, face.line_height);
    for (const auto& quad : text->quads) EXPECT_TRUE(quad[0].vert.x < 0 && quad[0].vert.y < 0);

    EXPECT_FLOAT_EQ(fit_text(text, 0.5F, text->width())->scale.x, 0.5F);
    // The wanted scale of 0.5 gives way to 1/3, the largest at which the text fits.
    EXPECT_FLOAT_EQ(fit_text(text, 0.5F, text->width() / 3)->scale.x, 1.0F / 3);
}

TEST_F(WindowTest, ParticlesKeepToTheirLimitAndDieOut) {
    const ParticleSettings settings{.life = {0.3F}, .max_particles = 60, .emission_rate = 2000};
    const auto particles = shell.root_scene.append(std::make_shared<Particles>(settings, shell.random));
    // At 2000 a second, 0.1 s would bring 200 particles without the limit.
    driver.wait(0.1);
    EXPECT_EQ(particles->quads.size(), 60U);
    particles->stop_emitting();
    driver.wait(0.35);
    EXPECT_TRUE(particles->quads.empty());
}

}  // namespace
}  // namespace quorvel
