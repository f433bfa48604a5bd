/*
 * Runs one visit to the home screen. `live` first completes and opens the current pack, plays the
 * unlock ceremony if it is due, and only then begins to read scrolling and taps each frame. A tap
 * on the open pack starts a puzzle, one on another unlocked pack switches to it. The routines
 * share the record, the one open grid and `animating`, which holds back input during a switch.
 * Heights in the list count upwards from its lower end, and the scroll position is where that end
 * lies in the window.
 */
#include "home/home_screen.hpp"

#include <algorithm>

#include "home/ceremony.hpp"
#include "runtime/scene/actions.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

constexpr float title_h = 100;
constexpr float title_scale = 0.4F;
constexpr float tear_below_title = 15;

/// The width of the torn edge's sprite that must span the window.
constexpr float tear_span = 950;

constexpr float decel = 4000;
constexpr double marker_fade = 0.1;

/// The list opens with this much of it showing below the current pack, if it has that much.
constexpr float shown_below_current = 150;

// With 400 of list below the current pack's lower edge, the list starts 250 under the window's
// bottom, leaving 150 in view. With 150 or less, its end rests on the window's bottom.
float first_scroll_position(const Shell& shell, const PackList& list) {
    const float below = list.bottom_of(shell.global_state.current_pack.pack_num);
    return shell.window.bounds().bottom - std::max(0.0F, below - shown_below_current);
}

void fade_marker(Band& band, Color color) {
    Picture& picture = *band.marker->find<Picture>();
    picture.run("fade", tween(picture.color, color, marker_fade));
}

}  // namespace

// The scroll position is computed from list_, which must therefore be declared, and so built,
// before scroll_.
HomeScreen::HomeScreen(Home& home)
    : home_(home),
      shell_(home.stage.shell),
      record_(shell_.global_state),
      list_(std::make_shared<PackList>(home.stage)),
      scrollarea_(append(translate({0, 0}, list_))),
      scroll_(shell_, first_scroll_position(shell_, *list_), decel),
      levels_group_(translate({0, -PackList::expanded_height / 2})) {
    append(title_overlay());
    add_buttons();
    // Lays the list out once before the first frame; from then on the late routine repeats it.
    show_list();
    run(live());
    run_late(every_frame([this] { show_list(); }));
}

NodePtr HomeScreen::title_overlay() const {
    const Rect& bounds = shell_.window.bounds();
    const float bottom = title_bottom();
    const auto paper = rect_node({bounds.left, bottom, bounds.right, bounds.top + title_h}, colors::ui_white);
    const auto title = sprite_node(shell_.sprites["title"], colors::ui_black);
    const auto tear = place({0, bottom - tear_below_title}, sprite_node(shell_.sprites["tear"]),
                            bounds.width() / tear_span);

    // In a wide window the tear is stretched only across, or it would hang far down over the list.
    float& tear_height = tear->find<Scale>()->scale.y;
    tear_height = std::min(tear_height, art_scale);
    return group(paper, tear, place({0, bottom + title_h / 2}, title, title_scale));
}

void HomeScreen::add_buttons() {
    const auto open_settings = [this] {
        if (!animating) home_.show_settings();
    };
    append(ui_sprite_button(shell_.input, shell_.sprites["settingsbutton"],
                            right_button_position(shell_.window), colors::ui_black, open_settings));
    if (!home_.signup_webview_available()) return;

    const auto signup =
        ui_sprite_button(shell_.input, shell_.sprites["me"], left_button_position(shell_.window),
                         colors::ui_black, [this] { home_.show_signup(); });
    vec3& size = signup->find<Scale>()->scale;
    // Starts at nothing and grows to full size after a second.
    size = vec3(0);
    signup->run(series(delay(1), tween(size, vec3(art_scale), 0.3, ease::windup_out)));
    append(tagged("signup button", signup));
}

// Subtracting the scroll position turns the window's bottom and top into heights in the list.
void HomeScreen::show_list() {
    const Rect& bounds = shell_.window.bounds();
    scrollarea_->position.y = scroll_.position();
    list_->show(bounds.bottom - scroll_.position(), bounds.top - scroll_.position());
}

// Making missing puzzles can take many frames, and the list does not scroll or answer taps until
// that and the ceremony are over.
Routine HomeScreen::live() {
    co_await open_current_pack(false);
    co_await grid_->wait_for_appear_anis();
    const bool all_solved = std::ssize(record_.completed) == record_.current_pack.num_puzzles;
    // Solving everything in an older pack unlocks nothing, and the last pack has no successor.
    if (record_.on_newest_pack() && all_solved && record_.latest_pack < max_pack_num)
        co_await unlock_next_pack();
    shell_.save_state();

    for (;;) {
        if (!animating) update_list();
        co_await next_frame();
    }
}

// The grid is built only after the pack is complete, since level_sprites may belong to another
// pack before that.
Routine HomeScreen::open_current_pack(bool first_appear) {
    co_await home_.complete_current_pack();
    Band& band = list_->band(record_.current_pack.pack_num);
    grid_ = std::make_shared<PuzzleGrid>(shell_, home_.level_sprites(), band.colors.ui_opaque, first_appear);
    band.node->append(levels_group_)->append(grid_);
}

// levels_group_ is emptied and taken off its band but kept, for open_current_pack to hang on the
// next one.
void HomeScreen::close_grid() {
    levels_group_->remove_children();
    levels_group_->remove_from_parent();
    grid_.reset();
}

// The record changes in one step, near the end. Whoever leaves before then sees the ceremony again.
Routine HomeScreen::unlock_next_pack() {
    // Both numbers are kept in locals because the record is overwritten further down while the
    // ceremony still runs.
    const int finished = record_.latest_pack;
    const int next = finished + 1;
    co_await grid_->fade_to(list_->band(finished).colors.ui_transparent, 0.3);
    co_await delay(0.2);
    close_grid();

    co_await list_->animate_pack_contract(finished);
    co_await delay(0.2);
    co_await seal_band(shell_, list_->band(finished));
    co_await delay(1);
    co_await unlock_band(shell_, list_->band(next));
    co_await list_->animate_pack_expand(next);

    // No co_await stands between here and the new current pack, so no frame sees the record half
    // changed. The cleared lists concern the finished pack.
    record_.in_progress_game.reset();
    record_.ticked.clear();
    record_.completed.clear();
    record_.hint_levels.clear();
    record_.latest_pack = next;
    // Holds just the number; open_current_pack has the puzzles and thumbnails made.
    record_.current_pack = PackRecord{.pack_num = next};

    co_await open_current_pack(true);
    co_await grid_->wait_for_appear_anis();
}

// Expects handle_click to have set `animating`, and clears it as its last step. The old pack's
// marker fades in as its grid closes, the new one's fades out once its grid is open.
Routine HomeScreen::switch_pack(int pack_num) {
    const int old_pack = record_.current_pack.pack_num;
    close_grid();
    fade_marker(list_->band(old_pack), list_->band(old_pack).colors.ui_opaque);
    co_await list_->animate_pack_contract_and_expand(old_pack, pack_num);

    record_.current_pack = PackRecord{.pack_num = pack_num};
    co_await open_current_pack(true);
    fade_marker(list_->band(pack_num), list_->band(pack_num).colors.ui_transparent);
    animating = false;
}

void HomeScreen::update_list() {
    const bool below_title = shell_.input.pointer_position().y < title_bottom();
    const float highest = shell_.window.bounds().bottom;
    // The list may sink until its top meets the title: with the title's lower edge at 400 and a
    // list of 1000, down to -600. A list too short to fill the space would put that limit above
    // `highest`, so the two are made equal and it cannot move.
    const float lowest = std::min(highest, title_bottom() - list_->total_scroll_height());
    if (const std::optional<vec2> tap = scroll_.update(below_title, lowest, highest)) handle_click(*tap);
}

void HomeScreen::handle_click(vec2 point) {
    // The title is compared in window heights, the packs in list heights.
    const float y = point.y - scroll_.position();
    const std::optional<int> pack_num = list_->pack_at(y);
    if (point.y > title_bottom() || !pack_num) return;

    if (*pack_num > record_.latest_pack) {
        shell_.sounds.play_locked();
    } else if (*pack_num == record_.current_pack.pack_num) {
        // The group hangs half an expanded height below the band's top, so the subtraction gives
        // the tap relative to the middle of the open area.
        const vec2 grid_center = vec2(0, list_->top_of(*pack_num)) + levels_group_->position;
        transition_to_game(nearest_puzzle(vec2(point.x, y) - grid_center));
    } else {
        // Set before the routine is started, so that no further tap or opening of the settings
        // gets in.
        animating = true;
        run(switch_pack(*pack_num));
    }
}

// Puzzle numbers count from 1, and `at` throws for one outside the pack. The callback refers to
// the puzzle inside the record, so the current pack must not be replaced before it has run.
void HomeScreen::transition_to_game(int puzzle_num) {
    const PuzzleState& puzzle = record_.current_pack.puzzles.at(puzzle_num - 1);
    slide_away(
        shell_, *this, [&] { home_.play(puzzle); }, Uncovered::Waits);
}

// Measured from the safe area, while the title's paper reaches on past the window's top.
float HomeScreen::title_bottom() const { return shell_.window.safe().top - title_h; }

}  // namespace quorvel
