#pragma once

#include <exception>
#include <utility>

#include "runtime/scene/coroutine.hpp"

namespace quorvel {

/// Something that unfolds over frames, written top to bottom as a coroutine. It does nothing until its first
/// step, and destroying it abandons it wherever it stands.
///
///     Routine blink(Sprite& light) {
///         co_await tween(light.color, white, 0.2);  // another routine, to its end
///         const double dt = co_await next_frame();  // one frame
///     }
///
/// Make routines named functions: a lambda's captures die before its coroutine does.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        double dt = 0;
        Routine* awaited = nullptr;
        std::exception_ptr error;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    /// A routine that has already ended.
    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Does one frame's work, `dt` seconds after the last. True when the routine has ended.
    bool step(double dt);

    // An awaited routine starts at once, and its caller goes on in the frame in which it ends.
    bool await_ready() const { return false; }
    bool await_suspend(Handle caller);
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct FrameAwaiter {
    bool wait;
    const double* dt = nullptr;

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Handle routine);
    double await_resume() const { return *dt; }
};

/// Waits for the next frame and gives its length in seconds.
inline FrameAwaiter next_frame() { return {true}; }

/// Gives the length of the current frame without waiting.
inline FrameAwaiter this_frame() { return {false}; }

}  // namespace quorvel
