// Preloaded into a program, prints the time at which it has shown its first frame.

#include <chrono>
#include <cstdio>
#include <utility>

#include <dlfcn.h>

extern "C" void SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool first = true;
    swap(window);
    if (!std::exchange(first, false)) return;
    std::printf("%f\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    std::fflush(stdout);
}
