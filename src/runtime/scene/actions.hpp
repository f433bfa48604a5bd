#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "runtime/scene/easing.hpp"
#include "runtime/scene/routine.hpp"

namespace quorvel {

Routine delay(double seconds);

/// Calls `action` once; for the end of a series.
Routine call(std::function<void()> action);

/// Calls `action` in every frame, for ever.
Routine every_frame(std::function<void()> action);

/// Calls `pose` in every frame with the eased progress, the last time with 1.
Routine animate(double seconds, ease::Curve curve, std::function<void(float)> pose);

/// Moves `field` from the value it has when the tween starts. The field must outlive the tween, as a node's
/// fields outlive its actions.
template <class T>
Routine tween(T& field, std::type_identity_t<T> to, double seconds, ease::Curve curve = ease::smooth) {
    const T from = field;
    for (double t = co_await next_frame(); t < seconds; t += co_await next_frame())
        field = from + (to - from) * curve(static_cast<float>(t / seconds));
    field = to;
}

/// One after the other.
Routine series(std::vector<Routine> routines);

/// All together, until the last has ended.
Routine parallel(std::vector<Routine> routines);

template <class... Routines>
std::vector<Routine> routine_list(Routines... routines) {
    std::vector<Routine> list;
    list.reserve(sizeof...(routines));
    (list.push_back(std::move(routines)), ...);
    return list;
}

template <class... Routines>
Routine series(Routine first, Routines... rest) {
    return series(routine_list(std::move(first), std::move(rest)...));
}

template <class... Routines>
Routine parallel(Routine first, Routines... rest) {
    return parallel(routine_list(std::move(first), std::move(rest)...));
}

}  // namespace quorvel
