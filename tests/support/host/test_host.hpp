#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/data/image.hpp"
#include "runtime/host/host.hpp"

namespace quorvel {

/// A machine that a test controls. It draws with real OpenGL off screen, and notes what is played and saved.
/// One host serves any number of programs, one after the other.
class TestHost final : public Host, private AudioDevice {
public:
    explicit TestHost(Platform platform = Platform::Desktop);
    ~TestHost() override;

    // What the machine is like. A test changes these at will.
    std::string locale = "en_US";
    std::int64_t clock = 1'700'000'000;
    bool has_audio = true;
    bool visible = true;  ///< Out of sight nothing is drawn, which makes a long test much shorter.
    Surface::Insets insets;
    Services offered;
    std::vector<Event> events;  ///< For the next frame.

    void resize(ivec2 pixel_size);

    /// Lets the sounds run on.
    void pass_time(double seconds) { now_ += seconds; }

    // What the program has done.
    struct PlayedSound {
        std::string name;
        Playback playback;
    };
    struct CountingStorage : MemoryStorage {
        void save(const std::string& name, std::string_view text) override {
            MemoryStorage::save(name, text);
            ++saves;
        }
        int saves = 0;
    };

    std::optional<WindowSettings> window_settings;
    std::ostringstream printed;
    CountingStorage stored;
    std::vector<PlayedSound> played;
    int frames_presented = 0;

    /// The names of the sounds started since the last call.
    std::vector<std::string> take_sounds();
    bool is_playing(const std::string& sound) const;

    /// The window's picture.
    Image screenshot() const;

    Platform platform() const override { return platform_; }
    std::string system_locale() const override { return locale; }
    std::int64_t wall_clock() const override { return clock; }
    std::ostream& console() override { return printed; }
    StateStorage& storage() override { return stored; }
    AudioDevice* audio() override { return has_audio ? this : nullptr; }
    const Services& services() const override { return offered; }
    void open_window(const WindowSettings& settings) override;
    Surface surface() const override { return {pixel_size_, insets, visible}; }
    std::vector<Event> poll_events() override { return std::exchange(events, {}); }
    void present() override;

    /// Steps sixty frames to the second, and throws if the program has not closed its window in a minute.
    void run(const std::function<bool(double)>& frame) override;

private:
    class Context;
    class TestVoice;

    std::unique_ptr<Voice> play(const Sound& sound, Playback playback) override;

    Platform platform_;
    std::unique_ptr<Context> context_;
    ivec2 pixel_size_{1};
    double now_ = 0;
    std::vector<const TestVoice*> voices_;
};

}  // namespace quorvel
