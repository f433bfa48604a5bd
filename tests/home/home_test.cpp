/*
 * Plays the home screen by taps and drags through `GameRig`, and checks what is shown, heard and
 * stored. `HomeTest` holds the shared steps: start in a pack with some progress, wait until the
 * list takes input, then tap a band or a page button. Much depends on the order of waits and taps,
 * since animations run between them, and on emptying the recorded sounds before new ones are
 * expected. Further on, one test measures how far medium precision moves the bands' pattern, and
 * `SignupTest` puts a fake web view in place of the sign-up page.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "runtime/data/base64.hpp"
#include "support/host/game_rig.hpp"
#include "support/medium_precision.hpp"

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A finished pack, which is the state that the ceremony starts from.
const std::vector<int> all_six{1, 2, 3, 4, 5, 6};

struct HomeTest : testing::Test, GameRig {
    /// Starts on the home screen, and waits until its list takes input.
    void start_at_home(int pack_num, const std::vector<int>& completed = {}) {
        start_in_pack(pack_num, [&](GlobalState& state) { state.completed = completed; });
        wait_for_list();
        // Drops the sounds of the arrival, so that a test hears just what it causes afterwards.
        host.take_sounds();
    }

    // The pack's band has to be within the window, because the tap goes to its centre. Waiting out
    // the animation lets the next step act on a list at rest.
    void switch_to(int pack_num) {
        driver().tap(band_center(pack_num));
        driver().wait_until([&] { return !home().animating; });
    }

    // The fixed wait gives the change of page time to finish, in whichever direction it goes.
    void open_page(vec2 button) {
        driver().tap(button);
        driver().wait(0.4);
    }
    void open_settings() { open_page(right_button_position(shell().window)); }
    void go_back() { open_page(left_button_position(shell().window)); }
};

TEST(PackList, EndsOnARoundNumberWellAboveTheNewestPack) {
    const struct {
        int current, latest, start, end;
    } cases[]{{1, 1, 1, 50},    {43, 43, 1, 50},     {44, 44, 1, 100},  {50, 50, 1, 100},
              {94, 94, 1, 150}, {250, 250, 50, 300}, {40, 250, 40, 300}};
    // The end jumps from 50 to 100 between packs 43 and 44, so at least 50 - 43 = 7 packs follow
    // the newest one. The start is 1 for low packs and 50 for pack 250, but falls to 40 when the
    // current pack is 40, which keeps the pack in play on the list.
    for (const auto& c : cases) {
        EXPECT_EQ(listed_packs(c.current, c.latest).start_pack, c.start);
        EXPECT_EQ(listed_packs(c.current, c.latest).end_pack, c.end);
    }
}

TEST_F(HomeTest, ShowsTheProgressAndThenRests) {
    // `start_at_home` would throw away the two sounds expected here, one for each completed puzzle
    // that has yet to get its tick.
    start_in_pack(12, [](GlobalState& state) { state.completed = {1, 5}; });
    wait_for_list();
    EXPECT_THAT(host.take_sounds(), ElementsAre("pop3", "pop3"));
    EXPECT_THAT(stored_record().ticked, ElementsAre(1, 5));
    EXPECT_TRUE(stored_record().current_pack.atlas);
    driver().wait(1);
    driver().snapshot("home");

    PackList& list = *find<PackList>();
    EXPECT_TRUE(list.band(11).marker->find("tick"));
    EXPECT_EQ(list.band(12).marker->find<Text>()->text(), "2/6");
    // The count is there but transparent while its pack is the current one. The next test finds it
    // opaque after a switch to another pack.
    EXPECT_EQ(list.band(12).marker->find<Text>()->color.a, 0);
    EXPECT_TRUE(list.band(13).marker->find("lock"));
    EXPECT_NEAR(band_center(12).y, shell().window.bounds().bottom + 300, 0.01);

    // Once the list has come to rest, three more seconds must not present a single new frame.
    const int frames = host.frames_presented;
    driver().wait(3);
    EXPECT_EQ(host.frames_presented, frames);
}

TEST_F(HomeTest, ATapStartsTheNearestPuzzleSwitchesPackOrRattlesTheLock) {
    start_at_home(12, {2});
    driver().tap(band_center(13));
    driver().tap({0, 300});
    // The two taps together may make just one sound.
    EXPECT_THAT(host.take_sounds(), ElementsAre("locked"));

    driver().tap(band_center(12) + vec2(190, -140));
    // Checked before the wait below: the choice must be stored at once, not when the game appears.
    EXPECT_EQ(stored_record().in_progress_game->puzzle_num, 6);
    driver().wait_until([&] { return shows<GameState>(); });
    open_page(right_button_position(shell().window));
    ASSERT_TRUE(shows<HomeScreen>());

    switch_to(11);
    driver().wait(1);
    driver().snapshot("home-older-pack");
    // Puzzle 2 was completed in pack 12, and its tick must not carry over to pack 11.
    EXPECT_FALSE(find("small tick"));
    EXPECT_EQ(find<PackList>()->band(12).marker->find<Text>()->color.a, 1);
    EXPECT_EQ(find<PackList>()->band(11).marker->find<Picture>()->color.a, 0);
    open_puzzle(2);
    solve();
    EXPECT_EQ(game().state->pack_num, 11);
    EXPECT_THAT(stored_record().completed, ElementsAre(2));
}

TEST_F(HomeTest, APuzzleLeftInProgressIsCreditedToItsOwnPackAfterASwitchAndARestart) {
    start_at_home(12);
    open_puzzle(3);
    open_page(right_button_position(shell().window));
    switch_to(11);
    open_settings();
    // Switching the sound also writes the record, at a moment when pack 11 is current but puzzle 3
    // of pack 12 is still in progress.
    driver().tap({0, 220});

    start();
    EXPECT_TRUE(record().sfx_muted) << "the switched pack was saved along with the setting";
    // The restart comes up in the puzzle left in progress, so it can be solved straight away. The
    // completed puzzle and the pack must then both be those of pack 12, not of pack 11.
    solve();
    EXPECT_THAT(record().completed, ElementsAre(3));
    EXPECT_EQ(game().state->pack_num, 12);
}

TEST_F(HomeTest, TheListScrollsToBothEnds) {
    host.visible = false;
    start_at_home(12);
    const auto fling = [&](float direction) {
        // One drag moves the list by no more than a part of its length, so each fling repeats it,
        // with a second in between for the list to settle.
        for (int n = 0; n < 4; ++n) {
            driver().drag({0, 0}, {0, direction * 250});
            driver().wait(1);
        }
    };
    fling(1);
    EXPECT_NEAR(band_center(1).y, shell().window.bounds().bottom + 50, 0.01);
    // Two flings are needed here, because the way from pack 1 to pack 50 is much longer than the
    // one from pack 12 to pack 1.
    fling(-1);
    fling(-1);
    host.visible = true;
    // A frame has to pass after `visible` is turned on again, before the picture is taken.
    driver().frame();
    driver().snapshot("home-list-end");
    EXPECT_NEAR(band_center(50).y, shell().window.safe().top - 100 - 60 - 50, 0.01);
    driver().tap({0, shell().window.safe().top - 130});
    EXPECT_TRUE(shows<HomeScreen>());
}

TEST_F(HomeTest, TheCeremonyWaitsForATouchAndOpensTheNextPack) {
    start_in_pack(4, [](GlobalState& state) {
        state.completed = all_six;
        // Puzzle 6 alone lacks its tick, so a single tick is drawn before the pack closes.
        state.ticked = {1, 2, 3, 4, 5};
        state.hint_levels = {2};
    });
    const auto snapshot_after = [&](const char* sound, double seconds, const char* name) {
        driver().wait_until([&] { return !host.played.empty() && host.played.back().name == sound; });
        // Taking the sounds after each wait matters because "pop3" and "sweep" are both awaited
        // twice. A leftover one would end the later wait at once and picture the wrong moment.
        host.take_sounds();
        driver().wait(seconds);
        driver().snapshot(name);
    };
    snapshot_after("pop3", 0.08, "ceremony-1-tick");
    snapshot_after("sweep", 0.25, "ceremony-2-closing");
    snapshot_after("pop3", 0.08, "ceremony-3-seal");
    snapshot_after("lockshake", 3, "ceremony-4-shake");
    // Three seconds without a touch must change nothing: the lock goes on shaking and pack 4 is
    // still the newest.
    EXPECT_TRUE(host.is_playing("lockshake"));
    EXPECT_EQ(record().latest_pack, 4);

    driver().tap({0, -300});
    snapshot_after("lockbreak", 0.3, "ceremony-5-break");
    EXPECT_FALSE(host.is_playing("lockshake"));
    snapshot_after("sweep", 0.3, "ceremony-6-opening");
    wait_for_list();
    driver().snapshot("ceremony-7-open");

    const GlobalState stored = stored_record();
    EXPECT_EQ(stored.latest_pack, 5);
    EXPECT_EQ(stored.current_pack.pack_num, 5);
    EXPECT_TRUE(stored.current_pack.atlas);
    // The new pack must start without the old one's progress, and that includes its hints.
    EXPECT_TRUE(stored.completed.empty() && stored.ticked.empty() && stored.hint_levels.empty());
    const Rotate& first_cell = *find<PuzzleGrid>()->find<Rotate>();
    driver().wait_until([&] { return first_cell.angle > 0.05F; });
}

TEST_F(HomeTest, LeavingTheCeremonyAtAnyMomentLosesNothing) {
    host.visible = false;
    start_in_pack(2, [](GlobalState& state) { state.completed = state.ticked = all_six; });
    // Long frames let 85 of them cover 85 * 0.1 = 8.5 seconds. The assertion after the loop makes
    // sure that this was enough to reach pack 3.
    driver().frame_length = 0.1;

    // At every frame, whatever a save would write must lead to pack 3.
    std::vector<std::string> records;
    while (records.size() < 85) {
        // A press with no release must be enough to break the lock.
        if (host.is_playing("lockshake")) driver().send(PointerEvent::Press, {0, 0});
        driver().frame();
        shell().save_state();
        records.push_back(host.stored.load("quorvel").value());
    }
    ASSERT_TRUE(record().latest_pack == 3 && record().current_pack.atlas);
    // `unique` removes equal neighbours, so a state that lasted for several frames is restarted
    // from once and not once per frame.
    records.erase(std::unique(records.begin(), records.end()), records.end());
    for (const std::string& text : records) {
        host.stored.save("quorvel", text);
        start();
        // From each stored moment the game must reach pack 3 with no help but a tap on the shaking
        // lock.
        driver().wait_until([&] {
            if (host.is_playing("lockshake")) driver().tap({0, 0});
            return record().latest_pack == 3 && find<PuzzleGrid>();
        });
        EXPECT_THAT(record().completed, IsEmpty());
    }
    EXPECT_EQ(host.printed.str(), "");
}

TEST_F(HomeTest, TheLockFallsSilentBehindTheSettingsAndShakesAgainAfterwards) {
    start_in_pack(2, [](GlobalState& state) { state.completed = state.ticked = all_six; });
    driver().wait_until([&] { return host.is_playing("lockshake"); });
    // Opened by a direct call, because a tap is what breaks the shaking lock.
    app().home.show_settings();
    driver().wait(0.4);
    EXPECT_FALSE(host.is_playing("lockshake"));
    go_back();
    wait_for_list();
    EXPECT_EQ(stored_record().latest_pack, 3);
}

TEST_F(HomeTest, AnAtlasThatIsOfNoUseIsRenderedAgain) {
    start_at_home(3);
    const PackAtlas sound = record().current_pack.atlas.value();
    // Each damage passes a different distance through the loading: text that does not decode, data
    // cut short, a proper picture of the wrong size, and a proper picture whose sprites are in the
    // wrong order.
    const std::function<void(PackAtlas&)> damages[]{
        [](PackAtlas& atlas) { atlas.atlas_base64 = "not base64!"; },
        [](PackAtlas& atlas) { atlas.atlas_base64.resize(400); },
        [](PackAtlas& atlas) { atlas.atlas_base64 = base64_encode(encode_png(Image(16, 16))); },
        [](PackAtlas& atlas) { std::swap(atlas.sprites[0], atlas.sprites[1]); }};
    for (const auto& damage : damages) {
        // `emplace` puts in a fresh copy of the sound atlas and returns it, so the damages do not
        // add up. Comparing with `sound` afterwards also requires that rendering gives the same
        // atlas each time.
        start_in_pack(3, [&](GlobalState& state) { damage(state.current_pack.atlas.emplace(sound)); });
        wait_for_list();
        EXPECT_TRUE(stored_record().current_pack.atlas == sound);
    }
}

/// Where the bands' fragment stage reads their pattern, in the arithmetic of `Number`.
template <class Number>
vec2 band_pattern(vec2 uv, vec2 offset) {
    using std::abs, std::floor, std::max, std::min;
    const Number one = 1;
    const Number two = 2;
    std::array<Number, 2> wave{0, 0};
    for (int n = 0; n < 2; ++n) {
        // The next two lines make a wave that climbs from 0 to 1 and falls back over each two
        // units of `folded`: 0.5 and 1.5 both give 0.5, and 2 gives 0 again. As `uv` is divided by
        // 25, the pattern repeats after 50.
        const Number folded = abs(Number(uv[n]) / Number(25) - Number(offset[n]));
        wave[n] = one - abs(folded - two * floor(folded / two) - one);
    }
    // The smaller wave goes to x and the larger to y, which folds the point across the diagonal
    // too, so both halves of a cell read the same part of the pattern.
    const Number cell = 2.0F / 16;
    return {static_cast<float>(min(wave[0], wave[1]) * cell + Number(offset.x)),
            static_cast<float>(max(wave[0], wave[1]) * cell + Number(offset.y))};
}

/// How far the least medium precision moves the pattern, over every fragment that the list may draw.
float band_pattern_error(const DrawList& list, const Program& band_program) {
    float error = 0;
    for (const DrawList::Call& call : list.calls()) {
        if (call.pipeline.program != &band_program) continue;
        std::vector<Quad<PackBandVertex>> quads(call.quad_count);
        // The bytes are copied into real vertices rather than cast, since their place in the
        // buffer need not suit the alignment of the type.
        std::memcpy(quads.data(), &list.vertex_bytes()[call.first_byte], quads.size() * sizeof(quads[0]));
        for (const Quad<PackBandVertex>& quad : quads) {
            for (const std::array<int, 3> triangle : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
                constexpr int steps = 8;
                // Walks a grid of weights that sum to 1, corners and sides included: a = 2 and b =
                // 3 give 2/8, 3/8 and 3/8. With 8 steps that is 45 points in each triangle.
                for (int a = 0; a <= steps; ++a) {
                    for (int b = 0; a + b <= steps; ++b) {
                        const vec3 weights = vec3(a, b, steps - a - b) / float(steps);
                        vec2 uv{0};
                        for (int n = 0; n < 3; ++n) uv += weights[n] * quad[triangle[n]].uv;
                        const vec2 moved = glm::abs(band_pattern<Mediump>(uv, quad[0].offset) -
                                                    band_pattern<float>(uv, quad[0].offset));
                        // A NaN loses each comparison inside `max` and would vanish from the
                        // result, so it is turned into an infinite error that fails the test.
                        error =
                            std::isnan(moved.x + moved.y) ? INFINITY : std::max({error, moved.x, moved.y});
                    }
                }
            }
        }
    }
    return error;
}

TEST_F(HomeTest, TheBandsNeedNoMoreThanMediumPrecision) {
    // The newest pack is 200 packs up the list. Its ceremony and a switch move the bands.
    const auto watch = [this](const std::function<void()>& each_frame) {
        // Finishing pack 250 opens 251, and the tap on 249 then moves the bands again.
        // `each_frame` runs throughout both.
        start_in_pack(250, [](GlobalState& state) { state.completed = state.ticked = all_six; });
        driver().wait_until([&] {
            each_frame();
            if (host.is_playing("lockshake")) driver().tap({0, 0});
            return find<PuzzleGrid>() && record().latest_pack == 251 && !home().animating;
        });
        driver().tap(band_center(249));
        driver().wait_until([&] {
            each_frame();
            return !home().animating;
        });
    };
    const auto pictures = [&](const std::function<void()>& also) {
        std::vector<Image> seen;
        int frames = 0;
        watch([&] {
            // Both runs count frames alike and keep each fifteenth, so pictures with the same
            // index show the same moment and can be compared in pairs.
            if (++frames % 15 == 0) seen.push_back(host.screenshot());
            also();
        });
        return seen;
    };

    float texels_moved = 0;
    std::optional<BuiltinPrograms> programs;
    const std::vector<Image> medium = pictures([&] {
        if (!programs) programs.emplace(files);
        // An identity projection will do, because the measurement reads just the offset and `uv`
        // of the quads, not where they land.
        const Uniform projection{"P", mat4(1)};
        const UniformScope scope{{&projection, 1}};
        DrawList list;
        shell().root_scene.draw(list, {.programs = &*programs, .scope = &scope});
        // The error is a fraction of the pattern, and its width turns that into texels: 0.01 of a
        // pattern 100 texels wide would be one texel.
        const float texels = static_cast<float>(app().stage.bg_pattern->size().x);
        texels_moved =
            std::max(texels_moved, band_pattern_error(list, app().stage.shaders.pack_band) * texels);
    });
    EXPECT_LT(texels_moved, 1.5F) << "texels of the pattern, as any phone computes it";

    const PrecisionWithout high("MEDIUM_PRECISION");
    // From here on the game starts with files that lack MEDIUM_PRECISION, so this second run
    // supplies the reference pictures.
    files = high.files();
    const std::vector<Image> best = pictures([] {});
    ASSERT_EQ(medium.size(), best.size());
    float levels_apart = 0;
    for (std::size_t n = 0; n < medium.size(); ++n)
        levels_apart = std::max(levels_apart, blurred_difference(medium[n], best[n]));
    EXPECT_LT(levels_apart, 2) << "as this machine's driver draws them";
}

TEST_F(HomeTest, TheSettingsSwitchTheSoundAndOpenThePrivacyPage) {
    start_at_home(2);
    open_settings();
    driver().snapshot("settings");
    const float sound_y = shell().window.safe().top - 140;
    const float privacy_y = sound_y - 60;
    host.take_sounds();

    // The taps at 100 and at -160 must both work the switch, so it reacts across its row and not
    // just at the tick.
    driver().tap({100, sound_y});
    EXPECT_TRUE(stored_record().sfx_muted && find("tick")->hidden);
    EXPECT_THAT(host.take_sounds(), IsEmpty());
    driver().tap({-160, sound_y});
    EXPECT_FALSE(stored_record().sfx_muted || find("tick")->hidden);
    driver().tap({-100, privacy_y});
    // The one "pop" belongs to switching the sound back on, and the tap on the privacy row adds
    // none.
    EXPECT_THAT(host.take_sounds(), ElementsAre("pop"))
        << "a machine that opens no pages makes no sound for one";

    std::vector<std::string> opened;
    host.offered.open_url = [&](const std::string& url) { opened.push_back(url); };
    driver().tap({170, privacy_y});
    driver().tap({-100, privacy_y});
    // Two taps in the row, but the page may be opened just once.
    EXPECT_THAT(opened, ElementsAre(addresses.privacy));
    go_back();
    EXPECT_TRUE(shows<HomeScreen>());
}

TEST_F(HomeTest, TheWayBackFromTheSettingsStaysInsideAShrinkingWindow) {
    start_at_home(2);
    open_settings();
    host.resize({1200, 700});
    // A frame passes first, so the buttons can follow the new size before `go_back` works out
    // where to tap.
    driver().frame();
    go_back();
    ASSERT_TRUE(shows<HomeScreen>());

    driver().tap(right_button_position(shell().window));
    // This time the window narrows right after the tap, while the settings are still on their way
    // in.
    host.resize({400, 711});
    driver().wait(0.4);
    ASSERT_TRUE(find("settings"));
    go_back();
    EXPECT_TRUE(shows<HomeScreen>());
}

TEST(Addresses, ThePrivacyPageIsShippedWithTheGame) {
    // The space and the `#` must be escaped. A bare `#` would start the fragment of the address
    // and cut the path short.
    EXPECT_EQ(local_pages(DataFiles("/opt/my games/#1")), "file:///opt/my%20games/%231/assets/pages");
    EXPECT_THAT(configured_addresses("pages").privacy, testing::EndsWith("/quorvel/privacy.html"));
    EXPECT_TRUE(DataFiles::beside_program().exists("assets/pages/quorvel/privacy.html"));
}

// Replaces the web view with `View`, which holds no state of its own but works on the fixture's
// `page`. A test can thus set the status that the game will see, and can read the visibility and
// the number of requests whichever view is in use.
struct SignupTest : HomeTest {
    struct Page {
        WebView::Status status = WebView::Status::Loading;
        bool visible = false;
        int requests = 0;
        PixelRect area;
    };
    struct View final : WebView {
        explicit View(Page& shown) : page(shown) {}
        Status status() const override { return page.status; }
        void set_visible(bool visible) override { page.visible = visible; }
        Page& page;
    };

    SignupTest() {
        addresses.signup = "https://quorvel.example/embedded-ios/";
        host.offered.create_web_view = [this](const std::string&, PixelRect area) {
            // Each request starts over as loading and hidden. The old count is read before the
            // assignment replaces it, so `requests` keeps growing.
            page = {.requests = page.requests + 1, .area = area};
            return std::make_unique<View>(page);
        };
    }

    // Leaves the home screen and returns to it, which is when a failed page is requested again and
    // the button for a loaded one appears.
    void revisit() {
        open_settings();
        go_back();
    }

    Page page;
};

TEST_F(SignupTest, ThePageIsLoadedOnlyInPlainEnglishFromPackThree) {
    // Each of the three starts misses one condition: the first the pack, the second the locale,
    // the third the address. The address is put back afterwards, and that alone must bring the
    // request.
    start_in_pack(2);
    host.locale = "en_GB";
    start_in_pack(3);
    host.locale = "en_US";
    const auto address = std::exchange(addresses.signup, std::nullopt);
    start_in_pack(3);
    EXPECT_EQ(page.requests, 0);

    addresses.signup = address;
    start_in_pack(3);
    EXPECT_EQ(page.requests, 1);
    EXPECT_EQ(page.area, (PixelRect{0, 0, 400, 631}));
}

TEST_F(SignupTest, AFailedPageIsTriedAgainAndALoadedOneGetsItsButton) {
    start_at_home(3);
    page.status = WebView::Status::Failed;
    revisit();
    EXPECT_EQ(page.requests, 2);
    page.status = WebView::Status::Loaded;
    driver().frame();
    // A page that finishes loading while the home screen is up must not make a button appear
    // there. It takes another visit.
    EXPECT_FALSE(find("signup button"));
    revisit();
    driver().wait(1.5);
    driver().snapshot("home-signup");
    ASSERT_TRUE(find("signup button"));

    driver().tap(left_button_position(shell().window));
    // The web view stays hidden while the screens change and shows once they have settled. On the
    // way back it must vanish with the tap itself, before the change begins.
    EXPECT_FALSE(page.visible);
    driver().wait(0.4);
    EXPECT_TRUE(page.visible);
    driver().tap(left_button_position(shell().window));
    EXPECT_FALSE(page.visible);
    driver().wait(0.4);
    EXPECT_TRUE(shows<HomeScreen>());
    // A page that has loaded is kept, so opening and closing it asks for nothing new.
    EXPECT_EQ(page.requests, 2);
}

}  // namespace
}  // namespace quorvel
