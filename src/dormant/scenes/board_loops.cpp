/*
 * Runs two endless animations on a full board of random solid rings, both of which start once
 * Enter is pressed. One keeps exchanging neighbouring tiles, and is shown through a node that
 * piles up the pictures of all frames so far. The other clears the whole board, puts the same
 * tiles back and begins again. Each routine is run by the board whose view it refers to.
 */
#include "dormant/scenes/board_loops.hpp"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/trigonometric.hpp>

#include "dormant/scenes/shown_board.hpp"
#include "runtime/scene/actions.hpp"
#include "runtime/scene/picture.hpp"
#include "view/board_animations.hpp"

namespace quorvel {
namespace {

constexpr int board_size = 5;
constexpr int board_colors = 6;
constexpr int pairing_attempts = 100;

constexpr float wide_field_of_view = glm::radians(70.0F);
constexpr float half_width_in_view = 200;

std::shared_ptr<ShownBoard> full_board(Stage& stage) {
    PuzzleState state{.num_rows = board_size, .num_cols = board_size};
    new_board(state);
    for_each_tile(state, [&](Tile tile) {
        set_ring(state, tile.row, tile.col, 1, solid_ring(stage.shell.random.integer(board_colors)));
    });
    auto board = std::make_shared<ShownBoard>(stage, std::move(state));
    board->set_free();
    board->keep_solid(stage.shell.files);

    const Rect& window = stage.shell.window.bounds();
    const float aspect = window.width() / window.height();
    BoardView& view = board->view;
    view.camera->set("P", glm::perspective(wide_field_of_view, aspect, 1.0F, 2000.0F));
    // Half the width in view is distance * tan(35 degrees) * aspect, solved here for the distance
    // at which it is 200. An aspect of 0.5 gives about 571, which lies between the near and far
    // planes at 1 and 2000.
    view.board_translate->z = -half_width_in_view / std::tan(wide_field_of_view / 2) / aspect;
    view.board_prog->changes.cull = Cull::Back;
    return board;
}

// Tests before it waits, so a key already pressed in the current frame counts. The input must
// outlive the routine.
Routine wait_for_enter(const Input& input) {
    while (!input.key_pressed(enter_key)) co_await next_frame();
}

// At an edge there is just one way to go, so the result stays within 1 to 5 and always differs
// from `from`.
int step_on_board(int from, Random& random) {
    if (from == 1) return from + 1;
    if (from == board_size) return from - 1;
    return random.integer(2) == 1 ? from + 1 : from - 1;
}

/// Moves that have no tile in common.
std::vector<PendingMove> random_pairs(const PuzzleState& state, Random& random) {
    // The number of pairs varies, since an attempt that hits a taken tile is dropped and not
    // repeated.
    std::vector<PendingMove> pairs;
    std::vector<bool> taken(num_tiles(state));
    for (int attempt = 0; attempt < pairing_attempts; ++attempt) {
        const Tile from{random.integer(board_size), random.integer(board_size)};
        Tile to = from;
        // Refers to one coordinate of `to`, so the step below moves it to a direct neighbour,
        // either along the column or along the row.
        int& line = random.integer(2) == 1 ? to.row : to.col;
        line = step_on_board(line, random);
        // Both tiles are tested before either is marked, so a dropped attempt reserves nothing.
        if (taken[tile_slot(state, from)] || taken[tile_slot(state, to)]) continue;
        taken[tile_slot(state, from)] = true;
        taken[tile_slot(state, to)] = true;
        const Move move{from.row, from.col, to.row, to.col};
        pairs.push_back({move, tiles_swappable(state, move)});
    }
    return pairs;
}

Routine keep_swapping(BoardView& view, Random& random) {
    for (;;) {
        // Declared outside the inner loop, because the pairs of its last frame are needed after
        // it.
        std::vector<PendingMove> pairs;
        for (double t = 0; t < 1; t += co_await next_frame()) {
            // Pairs are drawn anew in each frame, so those shown early in a round are mostly not
            // the ones exchanged at its end.
            pairs = random_pairs(view.state, random);
            for (const PendingMove& pair : pairs) set_move_ani(view, pair, static_cast<float>(t));
        }
        for (const PendingMove& pair : pairs) swap_tiles(view, pair.swap_pairs);
    }
}

Routine keep_clearing(BoardView& view) {
    // A copy taken before the first clearing, from which each round is refilled.
    const std::vector<Code> full = view.state.cells;
    std::vector<MatchRecord> everything;
    for_each_tile(view.state, [&](Tile tile) {
        // Lists each tile with the full depth of the board. The records hold no colours, so one
        // list serves all rounds.
        everything.push_back({tile.row, tile.col, view.state.depth});
    });
    for (;;) {
        resolve_matches(view, everything);
        while (view.animation) view.step_animation(co_await next_frame());
        // The cells go back first, since the view is refreshed from them.
        view.state.cells = full;
        view.refresh_board();
    }
}

/// Shows every picture that its subject has ever made, the newest on top. The subject binds its own
/// projection.
class Trails final : public Node {
public:
    // The members depend on each other in the order of their declaration: the second target takes
    // its size from the first, and the picture shows the second one's texture.
    Trails(Window& window, NodePtr subject)
        : window_(window),
          subject_(append(std::move(subject))),
          newest_(window.shape().pixel_size),
          all_(newest_.size()),
          picture_(full_view_picture(all_.texture())) {
        // Cleared once, here, and not between frames, which is what lets the pictures pile up.
        all_.clear(Color(0));
        run_late(every_frame([this] { add_frame(); }));
    }

private:
    // By way of a second target, since the depths of earlier frames would hide this one.
    void add_frame() {
        // Transparent, so that older pictures stay visible wherever the subject draws nothing in
        // this frame.
        newest_.clear(Color(0));
        window_.render(*subject_, newest_);
        window_.render(*full_view_picture(newest_.texture()), all_);
    }

    void draw_self(DrawList& list, const DrawState& state) const override { picture_->draw(list, state); }

    Window& window_;
    NodePtr subject_;
    RenderTarget newest_;
    RenderTarget all_;
    NodePtr picture_;
};

}  // namespace

void show_demo1(Stage& stage) {
    Shell& shell = stage.shell;
    const auto board = full_board(stage);
    // The swapping never returns, so it has to come last in the series.
    board->run(series(wait_for_enter(shell.input), keep_swapping(board->view, shell.random)));
    present_scene(shell, std::make_shared<Trails>(shell.window, board));
}

void show_demo2(Stage& stage) {
    const auto board = full_board(stage);
    board->run(series(wait_for_enter(stage.shell.input), keep_clearing(board->view)));
    present_scene(stage.shell, board);
}

}  // namespace quorvel
