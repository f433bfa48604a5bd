/*
 * Sets up a stored record, starts the app on it and plays through the pointer. The starting
 * methods build on one another: a board goes into a record, the record is saved, and start() makes
 * a new app that loads it. Playing then alternates a gesture with a wait for the screen to come to
 * rest.
 */
#include "support/host/game_rig.hpp"

#include <sstream>
#include <stdexcept>

#include "shell/record_store.hpp"

namespace quorvel {

void GameRig::start() {
    // The driver is replaced below, so a frame length set by the test is carried over.
    const double frame_length = driver_ ? driver_->frame_length : 1.0 / 60;
    // The old app goes before the new one is built, so the two never share the host.
    app_.reset();
    host.events.clear();
    app_ = std::make_unique<App>(host, files, args, addresses);
    driver_.emplace(host, shell().window);
    driver_->frame_length = frame_length;
    driver_->frame();
}

void GameRig::start_in_pack(int pack_num, const std::function<void(GlobalState&)>& change) {
    GlobalState state{
        .current_pack = {.pack_num = pack_num}, .latest_pack = pack_num, .unique_seed = host.clock};
    PackSource(files, state.unique_seed).add_missing_puzzles(state.current_pack);
    if (change) change(state);
    RecordStore(host.stored, host.printed).save(state);
    start();
}

void GameRig::start_with_board(PuzzleState board, int pack_num) {
    board.pack_num = pack_num;
    board.puzzle_num = 1;
    start_in_pack(pack_num,
                  [&](GlobalState& state) { state.in_progress_game = std::make_shared<PuzzleState>(board); });
}

GlobalState GameRig::stored_record() {
    std::ostringstream complaints;
    GlobalState state = RecordStore(host.stored, complaints).load(shell().files, host.clock);
    // Anything the loader prints counts as a failure.
    if (!complaints.str().empty()) throw std::runtime_error(complaints.str());
    return state;
}

GameState& GameRig::game() {
    if (auto* screen = find<GameState>()) return *screen;
    throw std::runtime_error("the game screen is not there");
}

HomeScreen& GameRig::home() {
    if (auto* screen = find<HomeScreen>()) return *screen;
    throw std::runtime_error("the home screen is not there");
}

void GameRig::drag(const Move& move) {
    const vec2 from = center_of(move.from());
    // The drag is 72 units long in the move's direction, however far apart the tiles' centres lie.
    driver().drag(from, from + glm::normalize(center_of(move.to()) - from) * 72.0F);
}

void GameRig::settle() {
    driver().wait_until([this] {
        // During a slide between the screens neither side holds: the game is not alone, yet it is
        // still found.
        return shows<GameState>() ? !game().view.animation && !game().running_ani
                                  : find<HomeScreen>() && !find<GameState>();
    });
}

void GameRig::play(const Move& move) {
    drag(move);
    settle();
}

void GameRig::solve() {
    // Copied, because the last move may take the game screen away while the loop still runs.
    const std::vector<SolutionStep> solution = game().state->solution.value();
    for (const SolutionStep& step : solution) play(step);
}

void GameRig::wait_for_list() {
    // The opening work ends with a save.
    const int saves = host.stored.saves;
    // The count was taken beforehand, so an earlier save cannot end the wait.
    driver().wait_until([&] {
        if (host.is_playing("lockshake")) driver().tap({0, 0});
        return host.stored.saves > saves;
    });
    driver().wait_until([this] { return shows<HomeScreen>(); });
}

vec2 GameRig::band_center(int pack_num) {
    const PackList& list = *home().find<PackList>();
    // The list's bounds are in its own coordinates, and the scrolled position brings them onto the
    // screen.
    return home().find<Translate>()->position +
           vec2(0, (list.bottom_of(pack_num) + list.top_of(pack_num)) / 2);
}

void GameRig::open_puzzle(int puzzle_num) {
    driver().tap(band_center(record().current_pack.pack_num) + get_puzzle_xy(puzzle_num));
    driver().wait_until([this] { return shows<GameState>(); });
}

}  // namespace quorvel
