#pragma once

// The browser's compiler still keeps coroutines in std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace quorvel {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace quorvel {
namespace coro = std::experimental;
}
#endif
