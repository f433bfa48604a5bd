// Every screen in other languages and other windows. With QUORVEL_SHOTS set, each leaves a picture to look
// at.

#include <gtest/gtest.h>

#include "support/host/game_rig.hpp"

namespace quorvel {
namespace {

// The first four instances below give just a name and a locale, so `args` stays empty,
// `pixel_size` stays unset and the window keeps the size it starts with.
struct Setting {
    const char* name;
    const char* locale;
    std::vector<std::string> args;
    std::optional<ivec2> pixel_size;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const Setting& setting, std::ostream* out) { *out << setting.name; }

struct Gallery : testing::TestWithParam<Setting>, GameRig {
    void snapshot_after(double seconds, const std::string& screen) {
        driver().wait(seconds);
        driver().snapshot(std::string(GetParam().name) + "-" + screen);
        expect_texts_within_window(shell().root_scene, {0, 1});
    }

    /// `across` is the shift and the scale along x of the node's parent.
    void expect_texts_within_window(const Node& node, vec2 across) {
        // A shift counts in the units of the nodes above, so it is scaled by what has been
        // gathered so far. A shift of 50 holding a scale of 2, which holds a shift of 10, takes
        // `across` from {0, 1} to {50, 1}, {50, 2} and {70, 2}.
        if (const auto* moved = dynamic_cast<const Translate*>(&node))
            across.x += moved->position.x * across.y;
        if (const auto* scaled = dynamic_cast<const Scale*>(&node)) across.y *= scaled->scale.x;
        if (const auto* text = dynamic_cast<const Text*>(&node)) {
            for (const auto& glyph : text->quads) {
                // Corner 0 is held against the left edge and corner 2 against the right one;
                // heights are not checked.
                EXPECT_GT(across.x + glyph[0].vert.x * across.y, shell().window.bounds().left)
                    << text->text();
                EXPECT_LT(across.x + glyph[2].vert.x * across.y, shell().window.bounds().right)
                    << text->text();
            }
        }
        // `across` goes down by value, so what one child adds does not reach its siblings.
        for (const NodePtr& child : node.children()) expect_texts_within_window(*child, across);
    }
};

TEST_P(Gallery, NoTextLeavesTheWindow) {
    host.locale = GetParam().locale;
    args = GetParam().args;
    start_in_pack(11, [](GlobalState& state) {
        state.in_progress_game = std::make_shared<PuzzleState>(state.current_pack.puzzles.front());
        state.completed = {3};
    });
    driver().frame_length = 0.05;
    if (GetParam().pixel_size) host.resize(*GetParam().pixel_size);
    snapshot_after(1.5, "caption");

    driver().tap(left_button_position(shell().window));
    snapshot_after(0.7, "popup");
    // This lands in the popup that the tap before has opened, so the taps depend on their order.
    driver().tap({80, -50});
    snapshot_after(1.4, "hint");

    driver().tap(right_button_position(shell().window));
    wait_for_list();
    snapshot_after(0.5, "home");
    driver().tap(right_button_position(shell().window));
    snapshot_after(0.5, "settings");
}

// The prefix is empty and the setting's name becomes the test's suffix, so names have to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, Gallery,
                         testing::Values(Setting{"german", "de_AT"}, Setting{"french", "fr_FR"},
                                         Setting{"japanese", "ja_JP"}, Setting{"chinese", "zh_CN"},
                                         Setting{"phone", "en_US", {"-iphone"}, ivec2(780, 1690)},
                                         Setting{"wide", "en_US", {}, ivec2(1280, 720)}),
                         [](const auto& setting) { return setting.param.name; });

}  // namespace
}  // namespace quorvel
