/*
 * Changes the screen on view by sliding one picture sideways over another. Both entry points wrap
 * the moving screen in a Translate, join it with the front child of the root scene through cover,
 * and run slide on the joint node. When the tween ends, slide puts the staying screen alone into
 * the root scene, in place of the joint node, and unpauses it.
 */
#include "shell/slides.hpp"

#include "runtime/scene/actions.hpp"
#include "runtime/scene/transforms.hpp"

namespace quorvel {
namespace {

constexpr double slide_time = 0.3;

Routine slide(Node& root_scene, Translate& slider, vec2 to, NodePtr staying, std::function<void()> done) {
    co_await tween(slider.position, to, slide_time, ease::cubic_in_out);
    root_scene.replace_children(staying);
    staying->paused = false;
    if (done) done();
}

/// Puts the slider over the screen on view. The two become one screen, so that another slide can take over.
Node& cover(Node& root_scene, NodePtr slider) {
    const NodePtr both = root_scene.children().empty() ? group() : group(root_scene.children().front());
    both->append(std::move(slider));
    root_scene.replace_children(both);
    return *both;
}

}  // namespace

void slide_in(Shell& shell, const NodePtr& screen, std::function<void()> arrived, SlideFrom side) {
    shell.sounds.play_ui_pop2();
    for (const NodePtr& on_view : shell.root_scene.children()) on_view->paused = true;
    const float width = shell.window.bounds().width();
    const auto slider = translate({side == SlideFrom::Right ? width : -width, 0}, screen);
    cover(shell.root_scene, slider).run(slide(shell.root_scene, *slider, {0, 0}, screen, std::move(arrived)));
}

void slide_away(Shell& shell, Node& screen, const std::function<void()>& open_next, Uncovered next_screen) {
    shell.sounds.play_ui_pop2();
    screen.paused = true;
    // Takes shared ownership of the screen first, as open_next may make the root scene let go of
    // it.
    const auto slider = translate({0, 0}, screen.shared_from_this());
    open_next();
    const NodePtr next = shell.root_scene.children().front();
    // Waits holds only for the slide, because slide unpauses the next screen at its end.
    next->paused = next_screen == Uncovered::Waits;
    cover(shell.root_scene, slider)
        .run(slide(shell.root_scene, *slider, {shell.window.bounds().width(), 0}, next, {}));
}

}  // namespace quorvel
