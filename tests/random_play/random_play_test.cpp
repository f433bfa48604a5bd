// A player who does anything at any moment, and now and then the right thing.
//
// QUORVEL_PLAY_FRAMES sets the length of each test, and QUORVEL_PLAY_SEED picks another player. For a long
// run, LP_NO_RAST=1 makes Mesa do everything but fill in the pixels.

#include <algorithm>
#include <cstdlib>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/host/game_rig.hpp"
#include "support/host/resources.hpp"
#include "support/setting.hpp"

namespace quorvel {
namespace {

constexpr ivec2 small_window{90, 160};

// Throws where a test assertion would only return from the function it stands in, so a broken rule
// found deep inside a deed ends the whole play. The test catches it and adds the frame number.
void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

// The furthest state seen so far, against which each newer record is held. It starts at pack 0, so
// the first record sets the baseline.
struct Progress {
    int latest_pack = 0;
    std::vector<int> completed;

    void advance_to(const GlobalState& record) {
        const auto still_solved = [&](int puzzle_num) { return contains(record.completed, puzzle_num); };
        // Solved puzzles are compared only within one pack. When the latest pack moves on, the
        // list belongs to the new pack and may be shorter than before.
        const bool same_pack = record.latest_pack == latest_pack;
        require(record.latest_pack >= latest_pack, "a pack is locked again");
        require(!same_pack || std::all_of(completed.begin(), completed.end(), still_solved),
                "a puzzle is unsolved again");
        *this = {record.latest_pack, record.completed};
    }

    // Packs before the latest count as fully solved: with latest pack 3 and two puzzles completed,
    // this is 2 * puzzles_per_pack + 2.
    int puzzles() const { return (latest_pack - 1) * puzzles_per_pack + static_cast<int>(completed.size()); }
};

/// Loads at once or fails at once, and tells whether it is on view.
struct SignupView final : WebView {
    SignupView(bool loads, bool& on_view) : loads_(loads), on_view_(on_view) {}
    // A view that is destroyed without being hidden first counts as gone too.
    ~SignupView() override { on_view_ = false; }
    Status status() const override { return loads_ ? Status::Loaded : Status::Failed; }
    void set_visible(bool visible) override { on_view_ = visible; }

private:
    bool loads_;
    bool& on_view_;
};

struct Start {
    const char* name;
    Platform platform;
    int pack_num;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns the result
// into the test's name, so the names must be distinct and made of letters and digits.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class RandomPlay : public testing::TestWithParam<Start> {
protected:
    // The pack number is mixed in so that each start gets its own player: seed 1 in pack 50 gives
    // 1050.
    RandomPlay() : random_(setting("QUORVEL_PLAY_SEED", 1) * 1000 + GetParam().pack_num) {
        // With threads of its own, Mesa hoards memory according to how far they happen to lag.
        setenv("LP_NUM_THREADS", "0", 1);
        rig.addresses.signup = "https://quorvel.example/embedded-ios/";
        rig.host.offered = {[](const std::string&) {},
                            [this](const std::string&, PixelRect) {
                                return std::make_unique<SignupView>(chance(0.7), web_view_on_view);
                            },
                            [] {}};
        rig.host.visible = false;
        if (GetParam().pack_num == 1) rig.start();
        else rig.start_in_pack(GetParam().pack_num);
        reached.advance_to(rig.record());
        // The starting record counts as saved, since a restart before the first save falls back to
        // it.
        saved_ = reached;
    }

    /// One deed, and a moment's rest or none.
    void act() {
        // The shares add up to 0.22, and the rest of the draw goes to get_on. The search takes
        // shares off the draw until it turns negative: 0.12 becomes 0.08, then 0.02, then -0.03,
        // which picks drag_about.
        constexpr struct {
            double share;
            void (RandomPlay::*deed)();
        } deeds[] = {{0.04, &RandomPlay::tap_anywhere}, {0.06, &RandomPlay::tap_a_control},
                     {0.05, &RandomPlay::drag_about},   {0.03, &RandomPlay::drag_any_tile},
                     {0.02, &RandomPlay::send_noise},   {0.02, &RandomPlay::change_window}};
        // In a fit of temper there is hardly a sensible deed, nor a pause, between the wild ones.
        in_temper_ = chance(in_temper_ ? 0.95 : 0.015);
        // Squeezed below 0.25, the draw passes the 0.22 of the wild deeds in only 12 of 100 cases.
        double draw = random_.real() * (in_temper_ ? 0.25 : 1);
        const auto* chosen = std::find_if(std::begin(deeds), std::end(deeds),
                                          [&](const auto& entry) { return (draw -= entry.share) < 0; });
        if (chosen == std::end(deeds)) get_on();
        else (this->*chosen->deed)();
        if (chance(in_temper_ ? 0.1 : 0.5)) frames(random_.integer(8));
    }

    void restart() {
        const bool was_saved = rig.host.stored.saves > 0;
        // The stored record is read before the new game starts, so that nothing the new game saves
        // can hide what it was given to resume.
        const GlobalState stored = rig.stored_record();
        rig.start();
        if (was_saved && stored.in_progress_game)
            require(*rig.record().in_progress_game == *stored.in_progress_game, "the puzzle is not resumed");
        // What was reached after the last save may rightly be lost. Without this step back, the
        // next check would report a puzzle as unsolved again.
        reached = saved_;
        ++seen["restarts"];
    }

    /// Plays on until a board is drawn in a window of one fixed size, so that two moments can be compared.
    void reach_a_board() {
        // Only sensible deeds are used here, and the limit counts from the frame at which the
        // search begins.
        for (const int limit = frame_count + 5000; !rig.shows<GameState>(); get_on())
            require(frame_count < limit, "there is no way back to a puzzle");
        rig.host.resize(small_window);
        rig.host.visible = true;
        // Calls the driver directly, because frames() would draw a new visibility and might skip
        // the drawing.
        rig.driver().frame();
    }

    bool chance(double probability) { return random_.real() < probability; }

    bool web_view_on_view = false;  // Outlives the game, whose web view refers to it.
    GameRig rig{GetParam().platform};
    // Counts the frames run by frames(), which leaves out the one drawn for each sample.
    int frame_count = 0;
    Progress reached;
    std::map<std::string, int> seen;

private:
    void frames(int count) {
        for (int n = 0; n < count; ++n) {
            // Repeated entries weigh double, so a sixtieth and a tenth of a second each come up in
            // 2 of 8 frames. The 0 and the 30 stand for a clock that has not moved and a long
            // stall.
            constexpr double lengths[] = {0, 1.0 / 240, 1.0 / 60, 1.0 / 60, 1.0 / 20, 0.1, 0.1, 30};
            rig.driver().frame_length = one_of(lengths);
            rig.host.visible = chance(0.03);  // Drawing takes far longer than all the rest.
            rig.driver().frame();
            ++frame_count;
            check_frame();
        }
    }

    // Runs after every frame in frames(), so a broken rule is reported at the frame where it first
    // shows.
    void check_frame() {
        reached.advance_to(rig.record());
        // The exchange stores the new count and returns the old one: with 3 noted and 5 on the
        // host it compares 3 with 5. Several saves in one frame count as one.
        if (std::exchange(saves_, rig.host.stored.saves) != rig.host.stored.saves) {
            saved_.advance_to(rig.stored_record());
            ++seen["saves"];
        }
        const std::string screen = screen_on_view();
        // Fails both ways, for a web view left over another screen and for a sign-up screen
        // without its view.
        require(web_view_on_view == (screen == "signup"),
                "the web view and its screen are not shown together");
        ++seen[screen];
        rig.host.played.clear();
    }

    // Names what the player faces. get_on chooses by these names and the tally in seen uses them
    // as keys, so a new name needs a branch there or it is treated as a page.
    std::string screen_on_view() {
        const auto& screens = rig.shell().root_scene.children();
        if (rig.shows<GameState>())
            return rig.game().running_ani && rig.find("hint popup") ? "popup" : "game";
        if (rig.shows<HomeScreen>()) return rig.host.is_playing("lockshake") ? "ceremony" : "home";
        return screens.empty() || screens.front()->tag.empty() ? "between" : screens.front()->tag;
    }

    template <class T, std::size_t size>
    T one_of(const T (&choices)[size]) {
        // The random integers start at 1, hence the step back to an index.
        return choices[random_.integer(size) - 1];
    }

    /// Some points lie outside the window, as those of a captured pointer do.
    vec2 anywhere() {
        const vec2 unit{random_.real(), random_.real()};
        // Coordinates are centred on the window, and the factor stretches them to 0.55 of its size
        // either way: in a window 100 wide, x runs from -55 to 55 while the edge is at 50.
        return (unit - 0.5F) * 1.1F * rig.shell().window.bounds().size();
    }

    /// Several events may fall into one frame.
    void send(PointerEvent::Kind kind, vec2 point) {
        rig.driver().send(kind, point);
        if (chance(0.8)) frames(1);
    }

    void tap(vec2 point) {
        send(PointerEvent::Press, point);
        send(PointerEvent::Release, point);
        frames(1);
    }

    /// In few steps it is a flick. It may be cut off by the system, and the window may change under it.
    void drag(vec2 from, vec2 to) {
        send(PointerEvent::Press, from);
        // With one step the pointer jumps straight to the end; with four it stops at each quarter
        // of the way.
        const int steps = random_.integer(4);
        for (int step = 1; step <= steps; ++step)
            send(PointerEvent::Move,
                 glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        if (chance(0.02)) change_window();
        send(chance(0.03) ? PointerEvent::Cancel : PointerEvent::Release, to);
        frames(1);
    }

    void drag(Tile from, Tile to) {
        const vec2 start = rig.center_of(from);
        // The length is 26 to 125 whatever the distance between the tiles, so drags stop short or
        // overshoot. The two tiles must differ, or there is no direction to normalize.
        const auto length = static_cast<float>(25 + random_.integer(100));
        drag(start, start + glm::normalize(rig.center_of(to) - start) * length);
    }

    vec2 undo_button() { return {0, rig.shell().window.safe().bottom + 50}; }

    void tap_anywhere() { tap(anywhere()); }

    void tap_a_control() {
        const Window& window = rig.shell().window;
        // Heights grow upwards, so this lies 140 below the top of the safe area.
        const float first_row = window.safe().top - 140;
        const vec2 controls[] = {left_button_position(window),
                                 right_button_position(window),
                                 undo_button(),
                                 {-100, first_row},
                                 {-100, first_row - 60},
                                 {80, -50}};
        // Taps twice on average, whether or not the screen on view has a control at that spot.
        do {
            tap(one_of(controls));
            frames(random_.integer(10));
        } while (chance(0.5));
    }

    void drag_about() {
        // Drawn in a statement of its own because the order in which arguments are evaluated is
        // unspecified, and the same seed should give the same drag.
        const vec2 from = anywhere();
        drag(from, anywhere());
    }

    void drag_any_tile() {
        if (!rig.shows<GameState>()) return drag_about();
        const PuzzleState& puzzle = *rig.game().state;
        const Tile tile{random_.integer(puzzle.num_rows), random_.integer(puzzle.num_cols)};
        drag(tile, neighbour(tile, all_sides[random_.integer(4) - 1]));
    }

    void send_noise() {
        for (int n = random_.integer(6); n > 0; --n) {
            // Kinds come in no sensible order, such as a release without a press. The cast relies
            // on the four kinds having the values 0 to 3.
            const auto kind = static_cast<PointerEvent::Kind>(random_.integer(4) - 1);
            send(kind, anywhere());
        }
    }

    void change_window() {
        constexpr ivec2 sizes[] = {small_window, {90, 195}, {160, 90}, {1, 1}, {300, 8}, {8, 300}};
        const ivec2 size = one_of(sizes);
        rig.host.resize(size);
        // The insets shrink with the height: 160 gives 5 and 8, and a height of 1 gives none.
        rig.host.insets = chance(0.3) ? Surface::Insets{0, size.y / 30, 0, size.y / 20} : Surface::Insets{};
        ++seen["resizes"];
        frames(1);
    }

    /// Does what brings the next pack nearer.
    void get_on() {
        const std::string screen = screen_on_view();
        if (screen == "game") get_on_with_puzzle(rig.game());
        else if (screen == "popup") tap({chance(0.5) ? 80 : -80, -50});
        else if (screen == "home" || screen == "ceremony") get_on_at_home();
        else if (screen == "between") frames(1);
        else leave_page();
    }

    void get_on_with_puzzle(const GameState& gs) {
        // Waits for animations to end, so that the next move is chosen from a settled board.
        if (gs.view.animation || gs.running_ani) return frames(1);
        if (!rig.record().on_newest_pack() && chance(0.2))
            return tap(right_button_position(rig.shell().window));
        const std::vector<UndoStep>& made = gs.state->undo_stack;
        const std::vector<SolutionStep>& solution = gs.state->solution.value();
        // Compares the moves made with the start of the solution. If the solution is A, B, C and
        // A, X were made, X is wrong and gets undone; with only A made, the next drag is B.
        const auto [wrong, next] =
            std::mismatch(made.begin(), made.end(), solution.begin(), solution.end(),
                          [](const UndoStep& step, const Move& move) {
                              return step.swap.from() == move.from() && step.swap.to() == move.to();
                          });
        if (wrong != made.end()) tap(undo_button());
        else drag(next->from(), next->to());
    }

    void get_on_at_home() {
        const Window& window = rig.shell().window;
        if (chance(0.04))
            return tap(chance(0.5) ? left_button_position(window) : right_button_position(window));
        // Now and then goes back one to three packs, but not below the first.
        const int pack_num = std::max(1, rig.record().latest_pack - (chance(0.1) ? random_.integer(3) : 0));
        const vec2 band = rig.band_center(pack_num);
        // A band far from the middle is brought nearer by a drag of an eighth of its distance, 300
        // at most: at -1600 the drag is 200 upwards. Repeated calls do the rest.
        if (std::abs(band.y) > 200) drag(vec2(0), {0, std::clamp(-band.y / 8, -300.0F, 300.0F)});
        else tap(band + get_puzzle_xy(random_.integer(puzzles_per_pack)) * vec2(1, 0.5F));
        frames(3);
    }

    /// A page does not follow the window, so its button is where it was built.
    void leave_page() {
        const NodePtr& back_button = rig.shell().root_scene.children().front()->children().back();
        // The position is copied into tap before a frame runs, so the page may disappear during
        // the tap.
        tap(back_button->find<Translate>()->position);
    }

    // Source of every choice in the play. An added or removed draw changes all that follows for a
    // given seed.
    Random random_;
    // Progress in the latest save that check_frame has seen.
    Progress saved_;
    int saves_ = 0;
    bool in_temper_ = false;
};

// Plays in 32 shares, measuring GL objects and heap on a comparable board after each, then
// compares quarters of the run to find what piles up.
TEST_P(RandomPlay, BreaksNothingAndLosesNothing) {
    const int length = setting("QUORVEL_PLAY_FRAMES", 6000);
    const int solved_before = reached.puzzles();
    const auto play_until = [this](int last_frame, double restarts_per_deed) {
        while (frame_count < last_frame) chance(restarts_per_deed) ? restart() : act();
    };

    // The second half is one long life, since a restart would free whatever had piled up.
    constexpr int samples_per_half = 16;
    // Short runs restart more often, so that they too see some restarts: 6000 frames give about
    // 0.012 per deed, and very long runs approach 0.005.
    const double restart_rate = 0.005 + 40.0 / length;
    std::vector<int> gl_objects;
    std::vector<std::size_t> heap;
    try {
        for (int sample = 1; sample <= 2 * samples_per_half; ++sample) {
            // The targets are absolute frame numbers, so frames spent on reaching a board count
            // towards the next share. The last share of the first half already goes without
            // restarts.
            play_until(length / (2 * samples_per_half) * sample,
                       sample < samples_per_half ? restart_rate : 0);
            reach_a_board();
            gl_objects.push_back(count_gl_objects());
            heap.push_back(heap_bytes());
        }
    } catch (const std::exception& error) {
        // FAIL leaves the test, so the quarters below can rely on all 32 samples.
        FAIL() << "frame " << frame_count << ": " << error.what();
    }

    // Quarters count from 1 and hold eight samples each; the third covers indices 16 to 23. The
    // least is taken because a passing peak is no leak.
    const auto least_in_quarter = [](const auto& samples, int quarter) {
        const auto end = samples.begin() + quarter * samples_per_half / 2;
        return *std::min_element(end - samples_per_half / 2, end);
    };
    constexpr int thumbnail_atlases = 1;
    constexpr std::size_t driver_caches = 4 << 20;
    EXPECT_LE(least_in_quarter(gl_objects, 4), least_in_quarter(gl_objects, 1) + thumbnail_atlases);
    // Heap is compared within the one long life, so both quarters follow the same start of the
    // game.
    EXPECT_LE(least_in_quarter(heap, 4), least_in_quarter(heap, 3) + driver_caches);
    // The default 6000 frames demand one puzzle, and fewer than 5000 demand none.
    EXPECT_GE(reached.puzzles() - solved_before, length / 5000) << "the player is stuck";
    EXPECT_EQ(rig.host.printed.str(), "");

    fmt::print("{} frames, {} puzzles solved, up to pack {}\n", frame_count,
               reached.puzzles() - solved_before, reached.latest_pack);
    for (const auto& [what, count] : seen) fmt::print("{} {}; ", what, count);
    for (int quarter = 1; quarter <= 4; ++quarter) {
        fmt::print("\nquarter {}: {} GL objects, {} KiB", quarter, least_in_quarter(gl_objects, quarter),
                   least_in_quarter(heap, quarter) / 1024);
    }
    fmt::print("\n");
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay,
                         testing::Values(Start{"NewOnDesktop", Platform::Desktop, 1},
                                         Start{"Pack3OnIos", Platform::Ios, 3},
                                         Start{"Pack50OnAndroid", Platform::Android, 50},
                                         Start{"Pack250OnTheWeb", Platform::Web, 250}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace quorvel
