/*
 * Builds the current pack's cells and queues their entrance as one series of animations. The
 * constructor decides for each puzzle between thumbnail and tick, and collects routines that pop
 * cells in or swap a thumbnail for a tick. `appear` plays them in turn and then clears the flag
 * that `wait_for_appear_anis` polls. `get_puzzle_xy` sets the layout, and `nearest_puzzle`
 * searches the same positions.
 */
#include "home/puzzle_grid.hpp"

#include "runtime/scene/actions.hpp"
#include "runtime/scene/particles.hpp"

namespace quorvel {
namespace {

constexpr int grid_columns = 3;
constexpr float cell_spacing = 120;
constexpr float cell_tilt = 2 * pi / 180;
constexpr vec2 shadow_offset{10, -10};
constexpr Color shadow_color{0, 0, 0, 0.3F};

// Emits for 0.1 s, then waits 0.5 s, longer than the dots' `life` of 0.3 and 0.1 s together,
// before removing the node.
Routine burst(Particles& particles) {
    co_await delay(0.1);
    particles.stop_emitting();
    co_await delay(0.5);
    particles.remove_from_parent();
}

/// Invites a first tap.
Routine wiggle(Rotate& cell) {
    constexpr float swing = 0.1F;
    for (;;) {
        co_await delay(0.5);
        co_await tween(cell.angle, swing, 0.1, ease::linear);
        // Each turn aims at the mirror of the angle just reached: 0.1, -0.1, 0.1, -0.1, and then
        // back to 0 below.
        for (int turn = 0; turn < 3; ++turn) co_await tween(cell.angle, -cell.angle, 0.15, ease::linear);
        co_await tween(cell.angle, 0, 0.1, ease::linear);
        co_await delay(0.5);
    }
}

// Walks the whole subtree. The fades work on the pictures' own colours, so those nodes must stay
// alive until the fades end.
void collect_fades(Node& node, Color color, double seconds, std::vector<Routine>& fades) {
    if (auto* picture = dynamic_cast<Picture*>(&node)) fades.push_back(tween(picture->color, color, seconds));
    for (const NodePtr& child : node.children()) collect_fades(*child, color, seconds, fades);
}

}  // namespace

vec2 get_puzzle_xy(int puzzle_num) {
    // Puzzles 1 to 3 form the upper row and the rest the lower: puzzle 1 is at (-120, 60) and
    // puzzle 5 at (0, -60).
    const int column = (puzzle_num - 1) % grid_columns;
    return vec2(column - 1, puzzle_num <= grid_columns ? 0.5F : -0.5F) * cell_spacing;
}

int nearest_puzzle(vec2 point) {
    const auto distance = [point](int puzzle_num) { return glm::distance(point, get_puzzle_xy(puzzle_num)); };
    int nearest = 1;
    // A tie goes to the lower number: the grid's centre is equally far from 2 and 5, and gives 2.
    for (int puzzle_num = 2; puzzle_num <= puzzles_per_pack; ++puzzle_num)
        if (distance(puzzle_num) < distance(nearest)) nearest = puzzle_num;
    return nearest;
}

void spawn_particles(Shell& shell, Node& group, vec2 position, Color color, float size) {
    const ParticleSettings settings{.x = {position.x},
                                    .y = {position.y},
                                    .direction = {0, 2 * pi},
                                    .speed = {500 * size, 200},
                                    .life = {0.3F, 0.1F},
                                    .start_size = {4 * size, size},
                                    .end_size = 0,
                                    .damping = 15,
                                    .max_particles = 60,
                                    .emission_rate = 2000,
                                    .color = color,
                                    .sprite = shell.sprites["dot"]};
    const auto particles = group.append(std::make_shared<Particles>(settings, shell.random));
    particles->run(burst(*particles));
}

PuzzleGrid::PuzzleGrid(Shell& shell, const std::vector<Sprite>& thumbnails, Color ui_opaque,
                       bool first_appear)
    : shell_(shell), ui_opaque_(ui_opaque) {
    GlobalState& record = shell.global_state;
    std::vector<Routine> animations;
    for (int puzzle_num = 1; puzzle_num <= record.current_pack.num_puzzles; ++puzzle_num) {
        const bool solved = record.on_newest_pack() && contains(record.completed, puzzle_num);
        const bool ticked = record.on_newest_pack() && contains(record.ticked, puzzle_num);
        // `at` throws if there are fewer thumbnails than puzzles.
        const Sprite& thumbnail = thumbnails.at(puzzle_num - 1);
        const NodePtr content =
            ticked ? tick()
                   : tagged("thumbnail", group(translate(shadow_offset, sprite_node(thumbnail, shadow_color)),
                                               sprite_node(thumbnail)));
        const auto cell = cells_.emplace_back(scale(first_appear ? 0 : art_scale, content));
        // The outer rotation starts at 0 and is the one that wiggles, so the fixed tilt of the
        // inner one survives.
        const auto wiggler = rotate(0, rotate(puzzle_num % 2 == 0 ? cell_tilt : -cell_tilt, cell));
        append(translate(get_puzzle_xy(puzzle_num), wiggler));

        // Queued before the same cell's tick, so a cell has popped in before it changes.
        if (first_appear) animations.push_back(pop_in(*cell));
        if (solved && !ticked) {
            // Recorded now rather than when the animation ends, so a grid built later shows the
            // tick at once and does not repeat the change.
            record.ticked.push_back(puzzle_num);
            animations.push_back(turn_into_tick(*cell, get_puzzle_xy(puzzle_num)));
        } else if (puzzle_num == 1 && !solved && record.on_newest_pack() && !record.in_progress_game) {
            // Only an unsolved first puzzle of the newest pack wiggles, and only while no game is
            // in progress.
            wiggler->run(wiggle(*wiggler));
        }
    }
    appear_anis_running_ = !animations.empty();
    // With nothing to animate the flag stays false, and waiting ends at once.
    if (appear_anis_running_) run(appear(std::move(animations)));
}

NodePtr PuzzleGrid::tick() const {
    return tagged("small tick", sprite_node(shell_.sprites["smalltick"], ui_opaque_));
}

Routine PuzzleGrid::appear(std::vector<Routine> animations) {
    co_await delay(0.3);
    co_await series(std::move(animations));
    appear_anis_running_ = false;
}

Routine PuzzleGrid::pop_in(Scale& cell) {
    shell_.sounds.play_ui_pop3_fast();
    co_await tween(cell.scale, vec3(art_scale), 0.1);
}

Routine PuzzleGrid::turn_into_tick(Scale& cell, vec2 position) {
    co_await tween(cell.scale, vec3(0), 0.05);
    // The swap happens at scale 0, where it cannot be seen.
    cell.replace_children(tick());
    cell.scale = vec3(0.65F);
    co_await tween(cell.scale, vec3(art_scale), 0.05);
    shell_.sounds.play_ui_pop3_medium();
    spawn_particles(shell_, *this, position, ui_opaque_, 1);
    co_await delay(0.4);
}

Routine PuzzleGrid::wait_for_appear_anis() const {
    while (appear_anis_running_) co_await next_frame();
}

Routine PuzzleGrid::fade_to(Color color, double seconds) {
    std::vector<Routine> fades;
    // The pictures are gathered at the time of the call, so a tick put in afterwards would not
    // fade.
    for (const auto& cell : cells_) collect_fades(*cell, color, seconds, fades);
    return parallel(std::move(fades));
}

}  // namespace quorvel
