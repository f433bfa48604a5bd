#pragma once

#include <array>

#include "runtime/audio/sound.hpp"
#include "runtime/data/random.hpp"
#include "runtime/window.hpp"

namespace quorvel {

/// The game's sound effects. Each plays as an action of a node and ends with it: of the given `scene`, or
/// else of the root scene. While `muted` is set nothing starts, but anything can be stopped.
class Sounds {
public:
    /// The device may be null. Everything else must outlive this.
    Sounds(const DataFiles& files, AudioDevice* device, Window& window, const bool& muted, Random& random);

    // The game screen.
    void play_matched(Node& scene);
    void play_matched2(Node& scene) { play(scene, matched2_); }
    void play_undo(Node& scene) { play(scene, undo_); }
    void play_disappear(Node& scene);
    void play_appear() { play_named(root(), "appear", appear_); }

    // The winding of a drag: one sound at a time. The first two give the seconds to leave it alone.
    double play_windup(Node& scene) { return play_wind(scene, windup_); }
    double play_unwind(Node& scene) { return play_wind(scene, unwind_); }
    void start_auto_unwind(Node& scene) { play_named(scene, "wind", unwind_, {.loop = true}); }
    static void stop_wind_audio(Node& scene) { scene.cancel("wind"); }

    // The interface.
    void play_ui_pop() { play(root(), pop_); }
    void play_ui_pop2() { play(root(), pop_); }
    void play_ui_pop3() { play(root(), pop3_, {.gain = 0.3F}); }
    void play_ui_pop3_medium() { play(root(), pop3_, {.pitch = 1.5F, .gain = 0.3F}); }
    void play_ui_pop3_fast() { play(root(), pop3_, {.pitch = 2, .gain = 0.3F}); }
    void play_scrollclick() { play(root(), scrollclick_); }
    void play_sweep() { play(root(), sweep_, {.gain = 0.8F}); }
    void play_locked() { play(root(), locked_); }
    void play_lock_break() { play(root(), lockbreak_); }
    void start_lock_shake_audio(Node& scene) {
        play_named(scene, "lockshake", lockshake_, {.gain = 0.5F, .loop = true});
    }
    static void stop_lock_shake_audio(Node& scene) { scene.cancel("lockshake"); }

private:
    Node& root() { return window_.scene(); }
    bool audible() const { return device_ && !muted_; }
    float varied_pitch(double spread);
    void play(Node& scene, const Sound& sound, Playback playback = {});
    void play_named(Node& scene, const char* name, const Sound& sound, Playback playback = {});
    double play_wind(Node& scene, const Sound& sound);

    AudioDevice* device_;
    Window& window_;
    const bool& muted_;
    Random& random_;

    Sound windup_, unwind_, matched_, matched2_, appear_, undo_;
    Sound pop_, pop3_, scrollclick_, sweep_, lockbreak_, lockshake_, locked_;
    std::array<Sound, 4> whooshes_;

    double last_matched_ = 0;
    std::size_t last_whoosh_ = 0;
};

}  // namespace quorvel
