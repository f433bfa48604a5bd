/*
 * Gives tests a host whose pictures come from OpenGL ES 2 in an off-screen buffer and whose time
 * moves only when told to. Opening a window makes the context on the first call and sizes the
 * buffer, so it must come before any resize, frame or screenshot. The main loop advances the clock
 * and then calls the program's frame. Voices end by that same clock and enrol themselves in a list
 * on the host, from which it answers what is playing.
 */
#include "support/host/test_host.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

namespace quorvel {

/// An OpenGL ES 2 context on a buffer that stands in for the window.
class TestHost::Context {
public:
    // The surfaceless platform needs no display server. The wanted list is pairs closed by
    // EGL_NONE, and with 4 samples it asks for one sample buffer of 4, with 0 for none.
    explicit Context(int samples)
        : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        // clang-format off
        const std::array<EGLint, 15> wanted{
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
            EGL_RED_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24,
            EGL_SAMPLE_BUFFERS, samples > 0, EGL_SAMPLES, samples, EGL_NONE};
        // clang-format on
        EGLint found = 0;
        // eglChooseConfig can succeed and still match nothing, so the count is tested as well.
        if (!eglInitialize(display_, nullptr, nullptr) ||
            !eglChooseConfig(display_, wanted.data(), &config_, 1, &found) || found == 0)
            throw std::runtime_error("there is no OpenGL ES 2 to draw with off screen");
        const std::array<EGLint, 3> version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, version.data());
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The display stays initialised: unloading the driver would make its caches look like leaks.
    ~Context() {
        // Released first, because EGL puts off destroying a surface or context for as long as it
        // is current.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(display_, surface_);
        eglDestroyContext(display_, context_);
    }

    // A pbuffer's size is fixed when it is made, so a new size takes a new buffer. The context
    // stays the same, and with it the program's textures and shaders.
    void resize(ivec2 size) {
        const std::array<EGLint, 5> attributes{EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
        EGLSurface old =
            std::exchange(surface_, eglCreatePbufferSurface(display_, config_, attributes.data()));
        if (!eglMakeCurrent(display_, surface_, surface_, context_))
            throw std::runtime_error("cannot make a buffer to draw in");
        // The old buffer goes only after the new one has become current. On the first call there
        // is none.
        if (old) eglDestroySurface(display_, old);
    }

private:
    EGLDisplay display_;
    // Kept because each resize makes its buffer from the same configuration as the context.
    EGLConfig config_ = nullptr;
    EGLContext context_ = nullptr;
    EGLSurface surface_ = nullptr;
};

// A silent voice that knows only when it would end. It refers to the host throughout its life, so
// the host must outlive it.
class TestHost::TestVoice final : public Voice {
public:
    // The pitch shortens the sound: 3 seconds at pitch 1.5 end 2 seconds from now.
    TestVoice(TestHost& host, const Sound& sound, Playback playback)
        : name(sound.name),
          host_(host),
          loop_(playback.loop),
          end_(host.now_ + sound.length() / playback.pitch) {
        host_.voices_.push_back(this);
    }
    // The host's list holds this object's address, which a copy would not share.
    TestVoice(const TestVoice&) = delete;
    TestVoice& operator=(const TestVoice&) = delete;
    ~TestVoice() override { std::erase(host_.voices_, this); }

    // A looping voice plays until it is destroyed; any other is over at the very moment of its
    // end.
    bool playing() const override { return loop_ || host_.now_ < end_; }

    const std::string name;

private:
    TestHost& host_;
    bool loop_;
    double end_;
};

TestHost::TestHost(Platform platform) : platform_(platform) {}
// Defined here because the header only declares Context, and destroying the unique_ptr needs the
// whole class.
TestHost::~TestHost() = default;

void TestHost::open_window(const WindowSettings& settings) {
    window_settings = settings;
    // Mesa's driver that draws nothing, which GALLIUM_NOOP=1 selects, crashes when it has a thread of its
    // own.
    setenv("GALLIUM_THREAD", "0", 1);
    // A later program on the same host draws with the first one's context, and so with its number
    // of samples.
    if (!context_) context_ = std::make_unique<Context>(settings.samples);
    resize(glm::round(settings.physical_size));
}

void TestHost::resize(ivec2 pixel_size) {
    pixel_size_ = pixel_size;
    context_->resize(pixel_size);
    // Reaches the program with the next poll_events.
    events.emplace_back(ExposeEvent{});
}

void TestHost::present() {
    ++frames_presented;
    glFlush();
    // OpenGL holds an error until it is asked for, so the faulty call may be anywhere in the frame
    // before.
    if (const GLenum error = glGetError()) throw std::runtime_error("OpenGL error " + std::to_string(error));
}

void TestHost::run(const std::function<bool(double)>& frame) {
    constexpr int frame_rate = 60;
    // 3600 frames make the minute, in simulated time that does not wait for the real clock.
    for (int n = 0; n < 60 * frame_rate; ++n) {
        pass_time(1.0 / frame_rate);
        if (!frame(1.0 / frame_rate)) return;
    }
    throw std::runtime_error("the program did not end");
}

Image TestHost::screenshot() const {
    Image image(pixel_size_.x, pixel_size_.y);
    // The program may have left a framebuffer of its own bound. The rows arrive bottom first.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    return image;
}

std::unique_ptr<Voice> TestHost::play(const Sound& sound, Playback playback) {
    played.push_back({sound.name, playback});
    return std::make_unique<TestVoice>(*this, sound, playback);
}

std::vector<std::string> TestHost::take_sounds() {
    std::vector<std::string> names;
    // The exchange empties the list, so the next call starts afresh.
    for (const PlayedSound& sound : std::exchange(played, {})) names.push_back(sound.name);
    return names;
}

bool TestHost::is_playing(const std::string& sound) const {
    // A voice stays listed while its owner holds it, even past its end, hence the second
    // condition.
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const TestVoice* voice) { return voice->name == sound && voice->playing(); });
}

}  // namespace quorvel

/// Mesa keeps some of a context's buffers for good. Only what it allocates itself is excused: it never calls
/// back into the game, so no allocation of the game's has it on its stack.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libgallium\n"; }
