#include <utility>

#include <gmock/gmock.h>

#include "support/boards.hpp"
#include "support/host/game_rig.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The move from (1, 3) to the right matches.
constexpr const char* board = "1 1 2 1 | . . 2 3 | 2 3 3 .";

struct DragSoundTest : testing::Test, GameRig {
    DragSoundTest() {
        start_with_board(board_from_text(board));
        driver().wait(0.3);
        host.take_sounds();
        tile = center_of({1, 3});
        frame = driver().frame_length;
    }

    /// Moves the pointer to `x` units right of the tile, and keeps it there for `seconds`.
    std::vector<std::string> sounds_at(float x, double seconds = 0) {
        driver().move_to(tile + vec2(x, 0));
        driver().wait(seconds);
        return host.take_sounds();
    }

    vec2 tile{0};
    double frame = 0;
};

TEST_F(DragSoundTest, ASlowDragWindsUpWhenEachSoundHasHadItsTimeAndMutingKeepsTheCount) {
    const double length = load_sound(shell().files, "windup").length();
    ASSERT_GT(length, 4 * frame) << "too short a sound to tell the wait from the growth";

    // One unit a frame, a seventieth of a move. Muted while the drag picks its target and starts to grow, so
    // that the first wind-up is silent.
    record().sfx_muted = true;
    driver().press(tile);
    std::vector<std::pair<int, float>> windups;  // Frame and pitch.
    for (int step = 1; step <= 60; ++step) {
        if (step == 3) record().sfx_muted = false;
        driver().move_to(tile + vec2(7 + static_cast<float>(step), 0));
        for (const auto& played : std::exchange(host.played, {})) {
            ASSERT_EQ(played.name, "windup") << step;
            windups.emplace_back(step, played.playback.pitch);
        }
    }

    ASSERT_GE(windups.size(), 3U);
    EXPECT_GE((windups[0].first - 1) * frame, 0.98 * length - 1e-6)
        << "a silent wind-up holds the next one off";
    for (std::size_t n = 1; n < windups.size(); ++n) {
        const double wait = length * windups[n - 1].second;
        const double gap = (windups[n].first - windups[n - 1].first) * frame;
        EXPECT_GE(gap, wait - 1e-6) << n;
        EXPECT_LT(gap, wait + frame + 1e-6) << n;
    }
    for (const auto& [step, pitch] : windups) {
        EXPECT_GE(pitch, 0.98F);
        EXPECT_LT(pitch, 1.02F);
    }

    // Reaching the whole move marks the match, again when it is reached anew, but not twice in 0.2 seconds.
    EXPECT_THAT(sounds_at(70), ElementsAre("matched"));
    EXPECT_THAT(sounds_at(69), IsEmpty());
    EXPECT_THAT(sounds_at(70, 0.3), IsEmpty());
    EXPECT_THAT(sounds_at(69), IsEmpty());
    EXPECT_THAT(sounds_at(70), ElementsAre("matched"));
}

}  // namespace
}  // namespace quorvel
