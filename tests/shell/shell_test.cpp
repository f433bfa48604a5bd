/*
 * Checks window settings, the choice of language and font, buttons, sounds and kinetic scrolling
 * by their outward results. Cases about start-up store a record and start the whole game through
 * GameRig, while the fixtures work a shell directly. There the driver's frames move the clock, so
 * a gesture or a wait must run before its effect is read from the shell, a counter or the host's
 * sounds. Taking those sounds empties the list, so a check covers what was played since the last
 * take.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "runtime/data/files.hpp"
#include "runtime/scene/actions.hpp"
#include "shell/kinetic_scroll.hpp"
#include "shell/widgets.hpp"
#include "support/host/game_rig.hpp"
#include "support/host/stage_rig.hpp"
#include "support/temp_folder.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ShellTest : testing::Test, StageRig {};

TEST(GameWindow, TakesThePhoneSwitchOutOfTheArguments) {
    std::vector<std::string> args{"a", "-iphone", "b", "-iphone"};
    const WindowSettings phone = game_window(Platform::Desktop, args);
    EXPECT_THAT(args, ElementsAre("a", "b"));
    EXPECT_NEAR(phone.logical_size.y, 866.67, 0.01);
    EXPECT_NEAR(phone.physical_size.x, 380, 0.01);
    EXPECT_EQ(phone.samples, 4);
    // The first call has already erased both switches from `args`, so this window is asked for
    // without them.
    EXPECT_EQ(game_window(Platform::Web, args).samples, 0);
}

TEST(GameWindow, OpensFullScreenOnlyWhenTheRecordSaysSo) {
    for (const bool fullscreen : {false, true}) {
        GameRig rig;
        rig.start_in_pack(2, [&](GlobalState& state) { state.fullscreen = fullscreen; });
        EXPECT_EQ(rig.host.window_settings.value().fullscreen, fullscreen);
    }
}

TEST_F(ShellTest, LanguagesFallBackOnEnglish) {
    EXPECT_EQ(choose_language("de", "fr_FR"), "de");
    // With nothing stored, the locale decides, cut down to the part before its underscore.
    EXPECT_EQ(choose_language(std::nullopt, "fr_FR"), "fr");
    for (const char* good : {"zh-Hant", "pt-BR", "sr-Latn-RS", "es-419"})
        EXPECT_EQ(choose_language(good, "fr_FR"), good);
    // A malformed stored tag gives English and not the locale's "fr": the locale counts only when
    // nothing is stored.
    for (const char* bad :
         {"../de", "de/", "", "de.json", "--", "-de", "de-", "de--AT", "d", "1de", "de-AT-abcdefghi"})
        EXPECT_EQ(choose_language(bad, "fr_FR"), "en") << bad;

    EXPECT_NE(Strings(shell.files, "de")["sfx"], shell.strings["sfx"]);
    EXPECT_EQ(Strings(shell.files, "sv")["sfx"], shell.strings["sfx"]);
    EXPECT_EQ(load_font(shell.files, "sv").digits96.glyph('1')->advance, 52);
    const std::pair<const char*, const char*> atlases[]{
        {"en-GB", "fonts_en-GB"}, {"zh-Hant", "fonts_zh-Hant"}, {"pt-BR", "fonts_pt-BR"}, {"sv", "fonts_en"}};
    for (const auto& [language, atlas] : atlases) {
        EXPECT_EQ(choose_font_atlas(shell.files, language), atlas);
        EXPECT_EQ(load_font(shell.files, language).regular32.line_height, 40) << language;
    }
}

TEST(Languages, AnyLanguageStartsTheGameAndOneWithoutAWholeAtlasOfItsOwnIsEnglish) {
    // The game's files, with an atlas for each face that lacks only that one: "qa" has no bold32, and so on.
    const TempFolder data;
    // The copy lets the test write atlases of its own without touching the program's data.
    for (const char* name : {"assets", "premade_levels"})
        std::filesystem::copy(DataFiles::beside_program().path(name), data.path() / name,
                              std::filesystem::copy_options::recursive);
    const DataFiles files(data.path());
    const Json english = files.read_json(font_atlas_file("fonts_en"));
    char lacking = 'a';
    for (const auto& face : english.at("faces").items()) {
        Json atlas = english;
        atlas.at("faces").erase(face.key());
        // The letter steps on after its use, so the first face is missing from "fonts_qa".
        write_file(files.path(font_atlas_file(std::string("fonts_q") + lacking++)), atlas.dump());
    }
    // Seven faces use up "a" to "g" and leave "h". Another face would need another row in the
    // table below.
    ASSERT_EQ(lacking, 'h');

    // Texts and atlas fall back separately: "en-GB" reads the English texts but keeps its own
    // atlas. The last "q" language comes in through the locale, so that path meets an incomplete
    // atlas too.
    const struct {
        std::optional<std::string> stored;
        const char* locale;
        const char* texts;
        const char* atlas;
    } cases[]{
        {"default", "en_US", "en", "fonts_en"},
        {"xx", "de_DE", "en", "fonts_en"},
        {"sr-Latn-RS", "en_US", "en", "fonts_en"},
        {"../de", "de_DE", "en", "fonts_en"},
        {"qa", "en_US", "en", "fonts_en"},
        {"qb", "en_US", "en", "fonts_en"},
        {"qc", "en_US", "en", "fonts_en"},
        {"qd", "en_US", "en", "fonts_en"},
        {"qe", "en_US", "en", "fonts_en"},
        {"qf", "en_US", "en", "fonts_en"},
        {std::nullopt, "qg_QG.UTF-8", "en", "fonts_en"},
        {std::nullopt, "de_AT.UTF-8", "de", "fonts_de"},
        {"de", "fr_FR", "de", "fonts_de"},
        {"en-GB", "de_DE", "en", "fonts_en-GB"},
    };
    for (const auto& [stored, locale, texts, atlas] : cases) {
        SCOPED_TRACE(stored.value_or(locale));
        GameRig rig;
        rig.files = files;
        rig.host.locale = locale;
        ASSERT_NO_THROW(
            rig.start_in_pack(2, [language = stored](GlobalState& state) { state.language = language; }));
        EXPECT_TRUE(rig.shows<HomeScreen>());
        EXPECT_EQ(rig.shell().strings["sfx"], Strings(files, texts)["sfx"]);
        EXPECT_EQ(choose_font_atlas(files, rig.shell().language), atlas);
        const Json faces = files.read_json(font_atlas_file(atlas)).at("faces");
        // Comparing the number of glyphs ties the loaded font to the expected atlas file, beyond
        // the name that was chosen.
        EXPECT_EQ(rig.shell().font.regular64.chars.size(), faces.at("regular64").at("chars").size());
    }
}

TEST_F(ShellTest, AButtonFiresOnATapThatEndsInItsBox) {
    int fired = 0;
    const Sprite sprite{shell.sprites["dot"].texture, {}, {100, 80}};
    shell.root_scene.append(ui_sprite_button(shell.input, sprite, {0, 0}, white, [&] { ++fired; }));
    // The box is not centred on the sprite: it ends at 55 to the right and 50 above, yet still
    // takes a tap 60 below. The last two cases part a tap from a drag: 10 units of travel are too
    // many, while 8 pass, even from a press outside the box.
    const struct {
        vec2 press, release;
        int fires;
    } cases[]{{{55, 50}, {55, 50}, 1},     {{-55, -60}, {-55, -60}, 1}, {{55.01F, 0}, {55.01F, 0}, 0},
              {{0, 50.1F}, {0, 50.1F}, 0}, {{0, 0}, {10, 0}, 0},        {{62, 0}, {54, 0}, 1}};
    for (const auto& c : cases) {
        fired = 0;
        driver.drag(c.press, c.release);
        EXPECT_EQ(fired, c.fires) << c.release.x << ", " << c.release.y;
    }
}

TEST_F(ShellTest, SoundsTakeTurnsAreThrottledAndKeepQuietWhenMuted) {
    Node& scene = shell.root_scene;
    // The four whooshes go round in a ring that starts at the second, so the fifth call is back at
    // "whoosh2".
    for (int n = 0; n < 5; ++n) {
        shell.sounds.play_disappear(scene);
        driver.wait(0.15);
    }
    EXPECT_THAT(host.take_sounds(), ElementsAre("whoosh2", "whoosh3", "whoosh4", "whoosh1", "whoosh2"));

    // At the same pace of 0.15 s, one of three calls is swallowed by the throttle.
    for (int n = 0; n < 3; ++n) {
        shell.sounds.play_matched(scene);
        driver.wait(0.15);
    }
    EXPECT_THAT(host.take_sounds(), ElementsAre("matched", "matched"));

    shell.sounds.start_auto_unwind(scene);
    driver.wait(3);
    EXPECT_TRUE(host.is_playing("unwind"));
    // Drops what has been noted so far, so that the last check sees nothing from before the mute.
    host.take_sounds();
    shell.global_state.sfx_muted = true;
    Sounds::stop_wind_audio(scene);
    EXPECT_FALSE(host.is_playing("unwind"));
    shell.sounds.play_ui_pop();
    shell.sounds.play_matched(scene);
    shell.sounds.play_disappear(scene);
    shell.sounds.play_windup(scene);
    // Gives a sound that was merely delayed the time to show up.
    driver.wait(0.5);
    EXPECT_THAT(host.take_sounds(), IsEmpty());
}

struct ScrollTest : ShellTest {
    ScrollTest() {
        // Scrolling runs as a frame action, so it advances only while the driver runs frames. The
        // position may range from -5000 to 0, and an update that returns a value is counted as a
        // tap.
        shell.root_scene.run(every_frame([this] { taps += scroll.update(true, -5000, 0).has_value(); }));
    }

    /// Drags by `step` in each of ten frames, and keeps holding.
    void pull(float step) {
        // At 60 frames a second, a step of -20 makes a speed of 1200 units a second. The caller
        // must end the gesture.
        driver.press({0, 0});
        for (int n = 1; n <= 10; ++n) driver.move_to({0, step * static_cast<float>(n)});
    }

    // The 4000 is the braking rate that the coasting distance below is worked out from.
    KineticScroll scroll{shell, 0, 4000};
    int taps = 0;
};

TEST_F(ScrollTest, FollowsThePointerThenCoastsAsFarAsItsSpeedCarries) {
    pull(-20);
    EXPECT_FLOAT_EQ(scroll.position(), -200);
    // Sent by hand because release() would let go at the last point, -200. The pointer here
    // travels its usual 20 units in the releasing frame too, which keeps the speed even.
    driver.send(PointerEvent::Release, {0, -220});
    driver.wait(1);
    // Braking from 1200 at 4000 takes 0.3 s and 180 units, so the list rests near -400. The
    // tolerance allows for motion in whole frames.
    EXPECT_NEAR(scroll.position(), -220 - 1200 * 1200 / (2 * 4000.0), 12);
    EXPECT_EQ(taps, 0);
    EXPECT_THAT(host.take_sounds(), testing::Contains("scrollclick").Times(testing::Ge(4)));
}

TEST_F(ScrollTest, StaysSilentAtItsEndAndStopsDeadAfterASlowDrag) {
    pull(20);
    driver.release();
    driver.wait(1);
    EXPECT_EQ(scroll.position(), 0);
    EXPECT_THAT(host.take_sounds(), IsEmpty());

    // This is 90 units a second, which would coast about one unit further. Resting at exactly -15
    // shows that slow drags do not coast.
    pull(-1.5F);
    driver.release();
    driver.wait(1);
    EXPECT_FLOAT_EQ(scroll.position(), -15);
    EXPECT_EQ(taps, 0);
}

TEST_F(ScrollTest, ATapCountsHoweverFastThePointerCameAndHoweverShortTheFrames) {
    // The pointer jumps 600 units just before the press, and that must not turn the tap into a
    // drag.
    driver.move_to({0, 300});
    driver.tap({0, -300});
    EXPECT_EQ(taps, 1);

    // Frames without length would upset a speed found by dividing by time. Run them with frame(),
    // since wait() would never finish.
    driver.frame_length = 0;
    for (int n = 0; n < 5; ++n) driver.frame();
    // Nine units still count as a tap, although the list follows them.
    driver.drag({0, 0}, {0, -9});
    EXPECT_EQ(taps, 2);
    EXPECT_FLOAT_EQ(scroll.position(), -9);
}

}  // namespace
}  // namespace quorvel
