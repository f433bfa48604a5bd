/*
 * Builds timed behaviour from coroutines that wait for frames and count down or add up the seconds
 * each wait yields. series and parallel step their child routines themselves.
 */
#include "runtime/scene/actions.hpp"

namespace quorvel {

Routine delay(double seconds) {
    while (seconds > 0) seconds -= co_await next_frame();
}

Routine call(std::function<void()> action) {
    action();
    co_return;
}

Routine every_frame(std::function<void()> action) {
    for (;;) {
        action();
        co_await next_frame();
    }
}

Routine animate(double seconds, ease::Curve curve, std::function<void(float)> pose) {
    for (double t = co_await next_frame(); t < seconds; t += co_await next_frame())
        pose(curve(static_cast<float>(t / seconds)));
    // Lands exactly on the end, even if a long frame jumps past it.
    pose(1);
}

Routine series(std::vector<Routine> routines) {
    for (Routine& routine : routines) {
        while (!routine.step(co_await this_frame())) co_await next_frame();
    }
}

Routine parallel(std::vector<Routine> routines) {
    for (double dt = co_await this_frame();; dt = co_await next_frame()) {
        bool ended = true;
        // step stands before &&, so an unfinished routine does not keep later ones from advancing.
        for (Routine& routine : routines) ended = routine.step(dt) && ended;
        if (ended) co_return;
    }
}

}  // namespace quorvel
