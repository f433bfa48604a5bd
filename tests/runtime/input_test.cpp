/*
 * Tests how pointer events turn into input frame by frame, and how a system locale turns into a
 * language code. Events wait after receive until advance takes them up, and a frame gets at most
 * one press or release however many have arrived. The cases write four frames as letters and
 * positions, so that order, timing and place are compared at once.
 */
#include "runtime/host/input.hpp"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "runtime/host/locale.hpp"

namespace quorvel {
namespace {

using enum PointerEvent::Kind;

// Events carry their position as a share of the area, so x / 8 comes back as x in the area 8 wide
// that frames_after uses.
PointerEvent mouse(PointerEvent::Kind kind, double x, int button = 1) {
    return {kind, PointerEvent::Mouse, button, {x / 8, 0}};
}

PointerEvent finger(PointerEvent::Kind kind, double x, int number = 1) {
    return {kind, PointerEvent::Touch, number, {x / 8, 0}};
}

/// Four frames after events that all arrive at once: Pressed, Released, held Down or Up, and where.
std::string frames_after(PointerEvent::Device device, const std::vector<PointerEvent>& events) {
    Input input(device);
    for (const PointerEvent& event : events) input.receive(event);
    std::string frames;
    for (int frame = 0; frame < 4; ++frame) {
        input.advance({0, 0, 8, 8});
        // A press or release takes precedence over the held state, which otherwise picks U for
        // false and D for true.
        const char state = input.pointer_pressed()    ? 'P'
                           : input.pointer_released() ? 'R'
                                                      : "UD"[input.pointer_down()];
        frames += fmt::format("{}{:g} ", state, input.pointer_position().x);
    }
    return frames;
}

TEST(Input, HandsOutOnePressOrReleaseAFrameWhereItHappened) {
    // In the second case the move to 1 is swallowed by the press at 2, and the moves to 3 and 4
    // share the next frame, hence P2 D4. After a cancel the pointer is up without an R, and the
    // late release only moves it to 2. A second press while the button is down first gives a frame
    // of U, so that P can follow as a new press.
    const struct {
        const char* what;
        PointerEvent::Device device;
        std::vector<PointerEvent> events;
        const char* frames;
    } cases[]{
        {"two taps",
         PointerEvent::Mouse,
         {mouse(Press, 1), mouse(Release, 2), mouse(Press, 3), mouse(Release, 4)},
         "P1 R2 P3 R4 "},
        {"moves around a press",
         PointerEvent::Mouse,
         {mouse(Move, 1), mouse(Press, 2), mouse(Move, 3), mouse(Move, 4)},
         "P2 D4 D4 D4 "},
        {"the right button, and a finger",
         PointerEvent::Mouse,
         {mouse(Press, 1, 3), mouse(Release, 1, 3), finger(Press, 2)},
         "U0 U0 U0 U0 "},
        {"a second finger, and a mouse",
         PointerEvent::Touch,
         {finger(Press, 1), finger(Press, 5, 2), finger(Release, 5, 2), mouse(Release, 6)},
         "P1 D1 D1 D1 "},
        {"lost focus is no release",
         PointerEvent::Mouse,
         {mouse(Press, 1), mouse(Cancel, 0), mouse(Release, 2)},
         "P1 U1 U2 U2 "},
        {"a release that went astray",
         PointerEvent::Mouse,
         {mouse(Press, 1), mouse(Press, 2)},
         "P1 U1 P2 D2 "},
    };
    for (const auto& c : cases) EXPECT_EQ(frames_after(c.device, c.events), c.frames) << c.what;
}

TEST(Locale, MapsToTheGamesLanguageCodes) {
    // Encoding and modifier are dropped, and so is the region, unless the language comes in
    // variants: en_US gives en but en_GB en-GB. A script in the locale decides over its region, as
    // in zh-Hans-HK. What names no known language gives en.
    const std::pair<const char*, const char*> cases[]{{"de_AT", "de"},
                                                      {"en_US.UTF-8", "en"},
                                                      {"en_GB", "en-GB"},
                                                      {"zh_CN", "zh-Hans"},
                                                      {"zh_TW", "zh-Hant"},
                                                      {"zh-Hans-HK", "zh-Hans"},
                                                      {"pt_BR", "pt-BR"},
                                                      {"pt", "pt-PT"},
                                                      {"fr_FR@euro", "fr"},
                                                      {"ja-JP", "ja"},
                                                      {"C", "en"},
                                                      {"POSIX", "en"},
                                                      {"../../etc/passwd", "en"},
                                                      {"", "en"}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(language_of_locale(locale), language) << locale;
}

}  // namespace
}  // namespace quorvel
