#include "runtime/scene/routine.hpp"

namespace quorvel {

bool Routine::step(double dt) {
    if (!handle_ || handle_.done()) return true;
    promise_type& promise = handle_.promise();
    promise.dt = dt;
    if (promise.awaited && !promise.awaited->step(dt)) return false;
    promise.awaited = nullptr;
    handle_.resume();
    if (promise.error) std::rethrow_exception(promise.error);
    return handle_.done();
}

bool Routine::await_suspend(Handle caller) {
    if (step(caller.promise().dt)) return false;
    caller.promise().awaited = this;
    return true;
}

// Not inline: Clang 14 would crash on a routine that does nothing but wait for frames.
bool FrameAwaiter::await_suspend(Routine::Handle routine) {
    dt = &routine.promise().dt;
    return wait;
}

}  // namespace quorvel
