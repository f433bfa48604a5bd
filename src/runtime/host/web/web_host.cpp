/*
 * Runs the program in a web page by handing work to the page's script object, reached through
 * browser(). WebHost sets up services and sound when it is made, open_window creates the drawing
 * context, and run registers a callback that the browser then drives frame by frame. Data files
 * that are still empty are fetched in the background and written to the file system before their
 * continuation runs. Failures in frames and fetches go to the page through fail.
 */
#include "runtime/host/web/web_host.hpp"

#include <iostream>
#include <optional>
#include <utility>

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>

#include "runtime/audio/openal_device.hpp"
#include "runtime/data/files.hpp"

namespace quorvel {
namespace {

using emscripten::val;

// Looks the object up afresh at each call. The page must have set it on Module before the host is
// made, since opening the sound device already uses it.
val browser() { return val::module_property("browser"); }

void fail(const std::string& reason) { browser().call<void>("fail", reason); }

class BrowserStorage final : public StateStorage {
public:
    std::optional<std::string> load(const std::string& name) override {
        const val text = browser().call<val>("load", name);
        // Null means that nothing is stored under the name, which keeps a saved empty text
        // distinct from a missing one.
        if (text.isNull()) return std::nullopt;
        return text.as<std::string>();
    }

    void save(const std::string& name, std::string_view text) override {
        // The script answers null on success and otherwise the reason as a string, which becomes
        // part of the exception's message.
        const val refusal = browser().call<val>("save", name, std::string(text));
        if (!refusal.isNull())
            throw DataError("cannot write " + location(name) + ": " + refusal.as<std::string>());
    }

    std::string location(const std::string& name) const override {
        return name + " in the browser's storage";
    }
};

/// A page may make no sound until it is touched. What is played before then is dropped, or it would all be
/// heard at once.
class BrowserAudio final : public AudioDevice {
public:
    explicit BrowserAudio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
        // AL is Emscripten's own OpenAL state. Its current context exists only once a device has
        // been opened, so the device is passed in ready made.
        EM_ASM(Module["browser"].adoptSound(AL.currentCtx.audioCtx));
    }

    std::unique_ptr<Voice> play(const Sound& sound, Playback playback) override {
        // Asked at every play, so sounds begin to be heard from the first one played after the
        // touch.
        if (browser()["touched"].as<bool>()) return device_->play(sound, playback);
        return std::make_unique<Silence>();
    }

private:
    // Gives the caller a real voice that has already ended, so a dropped sound needs no null
    // check.
    struct Silence final : Voice {
        bool playing() const override { return false; }
    };

    std::unique_ptr<AudioDevice> device_;
};

// Owns one embedded page element and removes it when destroyed. Copying is off because two owners
// would remove the same element twice.
class EmbeddedFrame final : public WebView {
public:
    EmbeddedFrame(const std::string& url, PixelRect area)
        : frame_(browser().call<val>("embed", url, area.x, area.y, area.width, area.height)) {}
    EmbeddedFrame(const EmbeddedFrame&) = delete;
    EmbeddedFrame& operator=(const EmbeddedFrame&) = delete;
    ~EmbeddedFrame() override { frame_.call<void>("remove"); }

    Status status() const override {
        // Failure is looked at first, so it wins if both flags are set.
        if (frame_["failed"].as<bool>()) return Status::Failed;
        return frame_["loaded"].as<bool>() ? Status::Loaded : Status::Loading;
    }

    void set_visible(bool visible) override { frame_.call<void>("setVisible", visible); }

private:
    val frame_;
};

// Pointer events keep the default device and number, Mouse and 1, so an Input made for Touch would
// ignore them. Positions are taken over unchanged and must already be shares of the window.
Event convert(const val& event) {
    const auto kind = event["kind"].as<std::string>();
    if (kind == "expose") return ExposeEvent{};
    // Returns before x and y are read, so a cancel need not carry them; Input does not use its
    // position either.
    if (kind == "cancel") return PointerEvent{PointerEvent::Cancel};

    PointerEvent pointer{.position = {event["x"].as<double>(), event["y"].as<double>()}};
    if (kind != "move") pointer.kind = kind == "press" ? PointerEvent::Press : PointerEvent::Release;
    return pointer;
}

class WebHost final : public Host {
public:
    WebHost() {
        services_.open_url = [](const std::string& url) { browser().call<void>("openUrl", url); };
        services_.create_web_view = [](const std::string& url, PixelRect area) {
            return std::make_unique<EmbeddedFrame>(url, area);
        };
        // Without a device audio_ stays empty, and audio() then answers null.
        if (auto device = open_audio_device()) audio_.emplace(std::move(device));
    }

    Platform platform() const override { return Platform::Web; }
    std::string system_locale() const override {
        return val::global("navigator")["language"].as<std::string>();
    }
    std::int64_t wall_clock() const override {
        // The browser counts milliseconds; the cast drops the fraction, so 1999 becomes 1.
        return static_cast<std::int64_t>(val::global("Date").call<double>("now") / 1000);
    }
    std::ostream& console() override { return std::cout; }
    StateStorage& storage() override { return storage_; }
    AudioDevice* audio() override { return audio_ ? &*audio_ : nullptr; }
    const Services& services() const override { return services_; }

    // The page decides the title and the size.
    void open_window(const WindowSettings& settings) override {
        EmscriptenWebGLContextAttributes attributes;
        emscripten_webgl_init_context_attributes(&attributes);
        // Makes the canvas opaque, or alpha values left by drawing would let the page show
        // through.
        attributes.alpha = false;
        attributes.antialias = settings.samples > 0;
        // Emscripten finds the canvas by a CSS selector, so the element must have an id.
        const std::string canvas = "#" + browser()["canvas"]["id"].as<std::string>();
        const auto context = emscripten_webgl_create_context(canvas.c_str(), &attributes);
        if (context <= 0) throw std::runtime_error("this browser lacks WebGL, or has it switched off");
        emscripten_webgl_make_context_current(context);
    }

    Surface surface() const override {
        const val measured = browser().call<val>("surface");
        const auto pixels = [&measured](const char* name) { return measured[name].as<int>(); };
        return {{pixels("width"), pixels("height")},
                {pixels("left"), pixels("bottom"), pixels("right"), pixels("top")}};
    }

    std::vector<Event> poll_events() override {
        std::vector<Event> events;
        for (const val& event : emscripten::vecFromJSArray<val>(browser().call<val>("takeEvents")))
            events.push_back(convert(event));
        return events;
    }

    // The browser shows a canvas that was drawn on when the frame returns, and leaves any other as it is.
    void present() override {}

    void run(const std::function<bool(double)>& frame) override {
        // Kept in a member because run returns before the first frame. The loop also holds a plain
        // pointer to this host, which must therefore outlive it.
        frame_ = frame;
        emscripten_request_animation_frame_loop(
            [](double milliseconds, void* host) -> EM_BOOL {
                return static_cast<WebHost*>(host)->run_frame(milliseconds / 1000);
            },
            this);
        browser().call<void>("start");
    }

private:
    bool run_frame(double now) {
        // The first frame has no predecessor and gets 0 seconds. With calls at 5.000 and 5.016,
        // the second gets 0.016.
        const double seconds = now - std::exchange(last_frame_, now).value_or(now);
        bool going_on = false;
        // If the page is no longer running or the frame throws, going_on stays false, and that
        // ends the animation loop.
        if (browser()["running"].as<bool>()) reporting_failure([&] { going_on = frame_(seconds); });
        return going_on;
    }

    BrowserStorage storage_;
    Services services_;
    std::optional<BrowserAudio> audio_;
    std::function<bool(double)> frame_;
    std::optional<double> last_frame_;
};

}  // namespace

std::unique_ptr<Host> make_web_host() { return std::make_unique<WebHost>(); }

DataFiles web_data_files() { return DataFiles("/data"); }

void fetch_data_file(const std::string& name, std::function<void()> then) {
    if (!web_data_files().read(name).empty()) return then();

    // The callbacks are plain C functions and cannot capture, so their state travels as a raw
    // pointer. Whichever of the two is called takes ownership and frees it.
    struct Fetch {
        std::string name;
        std::function<void()> then;
    };
    const auto arrived = [](void* pending, void* bytes, int size) {
        const std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(pending));
        reporting_failure([&] {
            // Written before the continuation runs, because that expects to read the file, and
            // because Emscripten frees the bytes after this callback.
            write_file(web_data_files().path(fetch->name), std::string_view(static_cast<char*>(bytes), size));
            fetch->then();
        });
    };
    const auto failed = [](void* pending) {
        const std::unique_ptr<Fetch> fetch(static_cast<Fetch*>(pending));
        fail(fetch->name + " could not be fetched");
    };
    const auto address = val::module_property("locateFile")(name).as<std::string>();
    emscripten_async_wget_data(address.c_str(), new Fetch{name, std::move(then)}, arrived, failed);
}

// Keeps a std::exception from unwinding into the browser's event loop when a callback throws.
void reporting_failure(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        fail(error.what());
    }
}

}  // namespace quorvel
