/*
 * Plays the two animations on a band's marker when a pack is finished and the next one opens. Each
 * routine swaps the marker's children for a new picture and awaits its tweens in turn, so the
 * caller continues when the show is over.
 */
#include "home/ceremony.hpp"

#include "home/puzzle_grid.hpp"
#include "runtime/scene/actions.hpp"

namespace quorvel {
namespace {

Routine wait_for_press(const Input& input, bool& pressed) {
    while (!input.pointer_pressed()) co_await next_frame();
    pressed = true;
}

Routine shake_until(Rotate& lock, const bool& pressed) {
    constexpr float swing = 0.1F;
    while (!pressed) {
        co_await tween(lock.angle, swing, 0.03);
        co_await tween(lock.angle, -swing, 0.06);
        co_await tween(lock.angle, 0, 0.03);
    }
}

// The fade waits 0.1 and takes 0.7 seconds, so it ends together with the 0.8 second fall.
Routine fall_off(Translate& half, vec2 to, float angle) {
    return parallel(tween(half.position, to, 0.8), tween(half.find<Rotate>()->angle, angle, 0.8),
                    series(delay(0.1), tween(half.find<Picture>()->color.a, 0, 0.7)));
}

}  // namespace

Routine seal_band(Shell& shell, Band& band) {
    band.marker->replace_children(tick_marker(shell, band.colors.ui_transparent));
    Scale& tick = *band.marker->find<Scale>();
    tick.scale = vec3(art_scale);
    co_await parallel(tween(tick.scale, vec3(marker_scale), 0.1),
                      tween(tick.find<Picture>()->color, band.colors.ui_opaque, 0.1));
    shell.sounds.play_ui_pop3();
    spawn_particles(shell, *band.node, band.marker->position, band.colors.ui_opaque, 1.35F);
}

Routine unlock_band(Shell& shell, Band& band) {
    Rotate& lock = *band.marker->find<Rotate>("lock");
    // Lives in this routine's frame, as both parallel routines hold a reference to it until they
    // end.
    bool pressed = false;
    shell.sounds.start_lock_shake_audio(lock);
    co_await parallel(shake_until(lock, pressed), wait_for_press(shell.input, pressed));
    Sounds::stop_lock_shake_audio(lock);

    spawn_particles(shell, *band.node, band.marker->position, band.colors.ui_opaque, 1.25F);
    shell.sounds.play_lock_break();
    co_await parallel(fall_off(*lock.find<Translate>("locktop"), vec2(-20, 30), 2),
                      fall_off(*lock.find<Translate>("lockbottom"), vec2(20, -30), -1));
    co_await delay(0.6);
    // Last, because `lock` and its halves belong to the children replaced here.
    band.marker->replace_children(counter_marker(shell, 0, band.colors.ui_transparent));
}

}  // namespace quorvel
