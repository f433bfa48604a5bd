/*
 * Picks one of six scenes by a number given as text and presents it. Four of them load the named
 * levels as free-standing boards and nest these in nodes that turn, move or scale them; the other
 * two come from the montage and ignore the names. Where a scene moves, coroutines change the angle
 * or position of those nodes frame by frame, and they run on nodes of the same scene, to which
 * they hold references.
 */
#include "dormant/scenes/trailers.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/trigonometric.hpp>

#include "dormant/scenes/montage.hpp"
#include "dormant/scenes/shown_board.hpp"
#include "runtime/scene/actions.hpp"
#include "runtime/scene/picture.hpp"
#include "view/camera.hpp"
#include "view/colors.hpp"

namespace quorvel {
namespace {

using LevelNames = std::vector<std::string>;
using Boards = std::vector<std::shared_ptr<ShownBoard>>;

constexpr vec3 x_axis{1, 0, 0};
constexpr vec3 y_axis{0, 1, 0};
constexpr vec3 z_axis{0, 0, 1};

/// Draws a node that stands elsewhere in the scene once more.
class Echo final : public Node {
public:
    explicit Echo(NodePtr original) : original_(std::move(original)) {}

private:
    // The original is drawn under the state handed to the echo, so it takes the transforms above
    // the echo and not those above its own place in the scene.
    void draw_self(DrawList& list, const DrawState& state) const override { original_->draw(list, state); }

    NodePtr original_;
};

Boards free_boards(Stage& stage, const LevelNames& names) {
    // The callers rely on this check: two take the first board, and turn_each_past takes a
    // remainder by the number of boards.
    if (names.empty()) throw std::invalid_argument("this scene needs the name of a level, such as AABA");
    Boards boards;
    for (const std::string& name : names) {
        boards.push_back(load_puzzle(stage, name));
        boards.back()->set_free();
        // Turning, a board brings its near edge towards the camera.
        boards.back()->keep_solid(stage.shell.files);
    }
    return boards;
}

std::shared_ptr<Rotate> turned(vec3 axis, float angle, NodePtr child) {
    auto node = rotate(angle, std::move(child));
    node->axis = axis;
    return node;
}

/// As far from the camera as the game's board is.
std::shared_ptr<Translate> before_camera(const Stage& stage, vec2 position, NodePtr child) {
    auto node = translate(position, std::move(child));
    node->z = board_depth(stage.shell.window.bounds());
    return node;
}

// Picks a height z between -1 and 1, then a longitude. The circle at that height has the radius
// sqrt(1 - z * z), which makes the length of the axis 1: a z of 0.6 gives a radius of 0.8.
vec3 random_axis(Random& random) {
    const auto z = static_cast<float>(2 * random.real() - 1);
    const auto longitude = static_cast<float>(2 * pi * random.real());
    return {vec2(std::cos(longitude), std::sin(longitude)) * std::sqrt(1 - z * z), z};
}

Routine keep_turning(Rotate& turntable, float speed) {
    // Scaling by the time of the frame keeps the pace the same at any frame rate.
    for (;;) turntable.angle += speed * static_cast<float>(co_await next_frame());
}

/// One board on a turntable.
NodePtr ani1(Stage& stage, const LevelNames& names) {
    const auto turntable = turned(y_axis, 0, free_boards(stage, names).front());
    turntable->run(keep_turning(*turntable, 0.4F));
    return before_camera(stage, {0, 0}, turntable);
}

Routine turn_each_past(Rotate& turntable, Picture& bar, Boards boards) {
    constexpr float speed = 1.2F;
    constexpr float edge_on = pi / 2;
    constexpr float fade_angle = glm::radians(3.0F);
    // Each pass takes one board through half a turn, from edge-on to edge-on. After the last board
    // the remainder leads back to the first, so a single board simply comes round again.
    for (std::size_t n = 0;; n = (n + 1) % boards.size()) {
        turntable.replace_children(boards[n]);
        // Starting from exactly -edge_on drops whatever the last frame turned too far.
        for (turntable.angle = -edge_on; turntable.angle <= edge_on;) {
            // Opaque when the board is edge-on, and clear once it is 3 degrees away from that. At
            // 88.5 degrees, 1.5 are left, so the alpha is 1 - 1.5 / 3 = 0.5.
            bar.color.a = std::max(0.0F, 1 - (edge_on - std::abs(turntable.angle)) / fade_angle);
            const double dt = co_await next_frame();
            turntable.angle += speed * static_cast<float>(dt);
        }
    }
}

/// Each board seems to be the back of the one before: a bar hides the change, made while they are edge-on.
NodePtr ani2(Stage& stage, const LevelNames& names) {
    const auto turntable = turned(y_axis, 0, group());
    const auto bar = rect_node({-30, -1000, 30, 1000}, opaque(colors::bg_color));
    NodePtr scene = group(before_camera(stage, {0, 0}, turntable), bar);
    scene->run(turn_each_past(*turntable, *bar, free_boards(stage, names)));
    return scene;
}

Routine tumble_down(Translate& lift, Rotate& tumble, float column_height) {
    constexpr float speed = 200;
    float& y = lift.position.y;
    for (double dt = co_await this_frame();; dt = co_await next_frame()) {
        y -= speed * static_cast<float>(dt);
        // The angle follows from the height alone: 4 pi at the top, 2 pi in the middle and 0 at
        // the bottom. A fall is thus two whole turns, and the jump back to the top does not show
        // in the board's pose.
        tumble.angle = 4 * pi * (y / column_height + 0.5F);
        if (y < -column_height / 2) y = column_height / 2;
    }
}

/// A column of falling boards, between two pale reflections of it that rise.
NodePtr ani3(Stage& stage, const LevelNames& names) {
    constexpr float spacing = 600;
    // Three names give a height of 1800, with boards starting at 900, 300 and -300. When the
    // lowest reaches -900, the others are at 300 and -300, so its return to 900 keeps the spacing
    // of 600.
    const float height = spacing * static_cast<float>(names.size());
    const NodePtr column = tagged("column", group());
    float y = height / 2;
    for (const auto& board : free_boards(stage, names)) {
        const auto tumble = turned(random_axis(stage.shell.random), 0, board);
        const auto lift = column->append(before_camera(stage, {0, y}, tumble));
        lift->run(tumble_down(*lift, *tumble, height));
        y -= spacing;
    }

    const auto reflection = [&](float x) {
        const auto mirror = scale(1, std::make_shared<Echo>(column));
        // Flipping y also turns the fall of the boards into a rise.
        mirror->scale.y = -1;
        auto far_off = translate({x, 0}, mirror);
        far_off->z = -1000;
        return far_off;
    };
    const auto veil = rect_node(stage.shell.window.bounds(), with_alpha(white, 0.2F));
    // The order matters: the veil comes after the reflections and before the column, so that it
    // pales only the reflections.
    return group(reflection(-500), reflection(500), veil, column);
}

/// A still, tilted close-up.
NodePtr ani6(Stage& stage, const LevelNames& names) {
    const auto board = free_boards(stage, names).front();
    const Rect& window = stage.shell.window.bounds();
    // Replaces the view's own projection. What lies nearer to the camera than 100 or farther than
    // 1300 is cut off.
    board->view.camera->set(
        "P", glm::perspective(glm::radians(40.0F), window.width() / window.height(), 100.0F, 1300.0F));
    const vec3 tilt = glm::radians(vec3(-60, -40, -10));
    // The innermost node acts first: the board is enlarged, then turned about x, y and z, and
    // moved last. Turning in another order would give another pose.
    return before_camera(
        stage, {-20, 40},
        turned(z_axis, tilt.z, turned(y_axis, tilt.y, turned(x_axis, tilt.x, scale(1.7F, board)))));
}

NodePtr trailer(Stage& stage, const std::string& number, const LevelNames& names) {
    if (number == "1") return ani1(stage, names);
    if (number == "2") return ani2(stage, names);
    if (number == "3") return ani3(stage, names);
    if (number == "4") return ani4(stage);
    if (number == "5") return ani5(stage);
    if (number == "6") return ani6(stage, names);
    return group();
}

}  // namespace

void show_demo(Stage& stage, const std::vector<std::string>& args) {
    // The cards' dark writing shows on this, and the bar that hides a change of board does not.
    stage.shell.window.clear_color = opaque(colors::bg_color);
    // A number without names passes on an empty list, which scenes 4 and 5 accept and the other
    // four refuse by throwing.
    present_scene(stage.shell,
                  args.empty() ? group() : trailer(stage, args.front(), {args.begin() + 1, args.end()}));
}

}  // namespace quorvel
