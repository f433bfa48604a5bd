/*
 * Hosts the program in an SDL window on a desktop: it opens the display, an OpenGL ES 2 context
 * and the audio device, paces the frames and translates SDL's events. open_window must come before
 * surface, present and run, which all use its window. run calls back once a frame, and the time
 * that present notes tells it whether the picture has stood still long enough to slow down. Audio
 * opens on a thread of its own and is collected by audio(). A display or window that cannot be
 * opened ends in a std::runtime_error.
 */
#include "runtime/host/desktop/desktop_host.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <iostream>
#include <optional>
#include <thread>
#include <utility>

#include <SDL.h>
#include <dlfcn.h>

#include "runtime/audio/openal_device.hpp"

namespace quorvel {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int usual_frame_rate = 60;
constexpr int minimised_frame_rate = 10;

/// When the picture has stood still for a while, frames come this far apart, or as soon as there is input.
constexpr Seconds stillness_before_rest{1};
constexpr int resting_frame_ms = 50;

/// A frame's sleep ends this much early, so that it never makes the frame miss a vertical sync.
constexpr Seconds sync_margin{0.0005};

// Call it straight after the SDL function that failed, as a later call may replace SDL's message.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// Xlib ends the program at any request that the server refuses, as SDL's trial of OpenGL is when the driver
/// is missing. While this lives, such a request merely fails.
class XErrorsTolerated {
public:
    XErrorsTolerated() {
        // Xlib ignores what an error handler returns, so returning at all is enough to carry on.
        if (set_handler_) usual_handler_ = set_handler_([](void*, void*) { return 0; });
    }
    XErrorsTolerated(const XErrorsTolerated&) = delete;
    XErrorsTolerated& operator=(const XErrorsTolerated&) = delete;
    ~XErrorsTolerated() {
        if (set_handler_) set_handler_(usual_handler_);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    // Looked up at run time, so that the program need not link to Xlib. Where no loaded library
    // has the symbol this is null, and the whole class does nothing. It is initialised before the
    // constructor's body, which uses it.
    SetHandler set_handler_ = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "XSetErrorHandler"));
    Handler usual_handler_ = nullptr;
};

class DesktopHost final : public Host {
public:
    explicit DesktopHost(std::unique_ptr<StateStorage> storage) : storage_(std::move(storage)) {
        services_.open_url = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
        // Into a log or a pipe, a line would otherwise wait for the program's end, and be lost to a kill.
        std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    }
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost() override {
        // The window and its context go while SDL still runs. Whatever owns OpenGL objects must be
        // gone before the host is.
        close_window();
        SDL_Quit();
    }

    Platform platform() const override { return Platform::Desktop; }
    std::int64_t wall_clock() const override { return std::time(nullptr); }
    std::ostream& console() override { return std::cout; }
    StateStorage& storage() override { return *storage_; }
    const Services& services() const override { return services_; }

    // The variables are returned as they are, encoding and all, for instance "pt_BR.UTF-8", while
    // SDL's answer is joined to "pt_BR". An empty variable counts as unset.
    std::string system_locale() const override {
        // SDL reads LANG alone, although these two outrank it.
        for (const char* variable : {"LC_ALL", "LC_MESSAGES"})
            if (const char* value = std::getenv(variable); value && *value) return value;
        // SDL hands over a list that the caller must free. Its first entry is the most preferred,
        // and an entry without a language ends it.
        const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), SDL_free);
        if (!locale || !locale->language) return "C";
        return std::string(locale->language) + "_" + (locale->country ? locale->country : "");
    }

    AudioDevice* audio() override {
        // Waits if the device is still being opened, and rethrows what the opening threw. get()
        // leaves the future invalid, so later calls go straight to the stored pointer.
        if (opening_audio_.valid()) audio_ = opening_audio_.get();
        return audio_.get();
    }

    void open_window(const WindowSettings& settings) override {
        // Comes before XErrorsTolerated, whose lookup finds only libraries that are already
        // loaded.
        start_video();
        // Both take a while, and neither needs the other.
        opening_audio_ = std::async(std::launch::async, open_audio_device);
        const XErrorsTolerated tolerated;
        // Multisampling is a wish: if no window can be had with it, a second attempt goes without.
        // The error is thrown only when both fail.
        if (!try_window(settings, settings.samples) && !try_window(settings, 0))
            fail("cannot open an OpenGL ES 2 window");
        // Acts on the current context, which creating the context has just set. Swaps now wait for
        // the vertical sync.
        SDL_GL_SetSwapInterval(1);
    }

    Surface surface() const override {
        Surface surface;
        // Counts pixels, which on a dense display are more than the points of the window's size.
        SDL_GL_GetDrawableSize(window_, &surface.pixel_size.x, &surface.pixel_size.y);
        surface.visible = !minimised();
        return surface;
    }

    std::vector<Event> poll_events() override {
        std::vector<Event> events;
        // Empties the queue, dropping the events that convert does not know.
        for (SDL_Event event; SDL_PollEvent(&event);)
            if (const std::optional<Event> known = convert(event)) events.push_back(*known);
        return events;
    }

    void present() override {
        SDL_GL_SwapWindow(window_);
        // Taken after the swap, which may itself have waited for the sync.
        last_presented_ = Clock::now();
    }

    // Each frame is told the seconds since the previous one began, and the loop ends when it
    // returns false.
    void run(const std::function<bool(double)>& frame) override {
        for (Clock::time_point last = Clock::now();;) {
            const Clock::time_point start = Clock::now();
            if (!frame(Seconds(start - std::exchange(last, start)).count())) return;
            // A frame that has just presented makes the difference negative, as start was taken
            // before it, so moving pictures never rest.
            if (start - last_presented_ > stillness_before_rest) rest();
            // At 60 frames a second this wakes about 16.2 ms after the frame began, and the swap
            // waits out the remainder. If that moment has passed, as after a long rest, it returns
            // at once.
            std::this_thread::sleep_until(start + Seconds(1.0 / frame_rate()) - sync_margin);
        }
    }

private:
    void rest() {
        if (AudioDevice* device = audio()) device->rest();
        // With a null event SDL leaves what arrived in the queue, where the next poll_events finds
        // it.
        SDL_WaitEventTimeout(nullptr, resting_frame_ms);
    }

    static void start_video() {
        // Hints go before SDL_Init, which already reads some of them. They let the click that
        // focuses the window count as a click too, keep the desktop's compositor on and allow the
        // screen saver.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
        // With no display SDL falls back, without a word, on drivers that show nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // Whoever names a driver in SDL_VIDEODRIVER gets it, even one that shows nothing.
        if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER"))
            throw std::runtime_error("there is no display to open a window on");
        // SDL may turn text input on along with video, and an input method could then take key
        // presses for itself.
        SDL_StopTextInput();
    }

    // Makes the window and its context, or returns false. A failed attempt may leave a window
    // without a context, which the next attempt or the destructor closes.
    bool try_window(const WindowSettings& settings, int samples) {
        close_window();
        // The attributes must be set before the window is created, since its pixel format is
        // chosen then.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // This kind of full screen keeps the desktop's resolution instead of switching the
        // display's mode.
        if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        const ivec2 size = glm::round(settings.physical_size);
        window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, flags);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        return context_ != nullptr;
    }

    // The context goes before its window. The pointers are cleared on the way, so calling this
    // again, or before there is any window, does nothing.
    void close_window() {
        if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
        if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
    }

    bool minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

    int frame_rate() const {
        if (minimised()) return minimised_frame_rate;
        SDL_DisplayMode mode{};
        SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
        // SDL reports 0 when it does not know the rate, and mode stays 0 if the query fails; both
        // give 60. A 144 Hz display gives 144, and a 50 Hz one gives 60, where the swap does the
        // holding back.
        return std::max(mode.refresh_rate, usual_frame_rate);
    }

    /// The mouse counts in whole points, and stands in the middle of one.
    PointerEvent mouse_event(PointerEvent::Kind kind, int button, ivec2 point) const {
        ivec2 size;
        // The size in points goes along with that in pixels, as the two differ on dense displays:
        // 800 by 600 points may be 1600 by 1200 pixels.
        SDL_GetWindowSize(window_, &size.x, &size.y);
        return {kind, PointerEvent::Mouse, button,
                share_of_surface(glm::dvec2(point) + 0.5, size, surface().pixel_size)};
    }

    std::optional<Event> convert(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_QUIT: return QuitEvent{};
            // Motion carries button 1, whichever buttons are held.
            case SDL_MOUSEMOTION: return mouse_event(PointerEvent::Move, 1, {event.motion.x, event.motion.y});
            case SDL_MOUSEBUTTONDOWN:
                return mouse_event(PointerEvent::Press, event.button.button,
                                   {event.button.x, event.button.y});
            case SDL_MOUSEBUTTONUP:
                return mouse_event(PointerEvent::Release, event.button.button,
                                   {event.button.x, event.button.y});
            case SDL_KEYDOWN:
                // SDL's code for a printable key is its character, so letters, digits, Return and
                // Escape lie at or below z. Arrows and function keys have a high bit set and drop
                // out, as do the repeats of a held key.
                if (event.key.repeat || event.key.keysym.sym > SDLK_z) return std::nullopt;
                return KeyEvent{static_cast<Key>(event.key.keysym.sym)};
            case SDL_WINDOWEVENT:
                // The release of a held button may go to another window once the focus is lost, so
                // the press is cancelled here.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    return PointerEvent{PointerEvent::Cancel};
                // The system asks for the picture again, even if nothing in it has changed.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) return ExposeEvent{};
                return std::nullopt;
            default: return std::nullopt;
        }
    }

    std::unique_ptr<StateStorage> storage_;
    Services services_;
    std::future<std::unique_ptr<AudioDevice>> opening_audio_;
    std::unique_ptr<AudioDevice> audio_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    Clock::time_point last_presented_;
};

}  // namespace

std::unique_ptr<Host> make_desktop_host(std::unique_ptr<StateStorage> storage) {
    return std::make_unique<DesktopHost>(std::move(storage));
}

// Follows the XDG convention, by which a relative XDG_DATA_HOME is ignored. With HOME at
// /home/user the result is /home/user/.local/share. The folder is only named here, not created.
std::filesystem::path user_data_folder() {
    if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home == '/')
        return data_home;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set, so there is nowhere to keep the record");
}

}  // namespace quorvel
