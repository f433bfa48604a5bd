/*
 * Starts sound effects as actions of scene nodes, with each voice owned by a running hold routine.
 * Most sounds go through play or play_named, which do nothing without a device or while muted.
 * play_disappear makes that check for itself, because it starts its voice only after a delay.
 */
#include "shell/sounds.hpp"

#include "runtime/scene/actions.hpp"

namespace quorvel {
namespace {

constexpr double match_interval = 0.2;
constexpr double whoosh_delay = 0.1;

Routine hold(std::unique_ptr<Voice> voice) {
    while (voice->playing()) co_await next_frame();
}

Routine play_later(AudioDevice& device, const Sound& sound, Playback playback, double seconds) {
    co_await delay(seconds);
    co_await hold(device.play(sound, playback));
}

}  // namespace

Sounds::Sounds(const DataFiles& files, AudioDevice* device, Window& window, const bool& muted, Random& random)
    : device_(device),
      window_(window),
      muted_(muted),
      random_(random),
      windup_(load_sound(files, "windup")),
      unwind_(load_sound(files, "unwind")),
      matched_(load_sound(files, "matched")),
      matched2_(load_sound(files, "matched2")),
      appear_(load_sound(files, "appear")),
      undo_(load_sound(files, "undo")),
      pop_(load_sound(files, "pop")),
      pop3_(load_sound(files, "pop3")),
      scrollclick_(load_sound(files, "scrollclick")),
      sweep_(load_sound(files, "sweep")),
      lockbreak_(load_sound(files, "lockbreak")),
      lockshake_(load_sound(files, "lockshake")),
      locked_(load_sound(files, "locked")),
      whooshes_{load_sound(files, "whoosh1"), load_sound(files, "whoosh2"), load_sound(files, "whoosh3"),
                load_sound(files, "whoosh4")} {}

void Sounds::play_matched(Node& scene) {
    // A match at 10.0 s silences one at 10.1 s, which leaves last_matched_ alone, so that a fast
    // run of matches is still heard at intervals.
    if (!audible() || window_.frame_time() - last_matched_ <= match_interval) return;
    last_matched_ = window_.frame_time();
    play(scene, matched_, {.pitch = varied_pitch(0.08)});
}

void Sounds::play_disappear(Node& scene) {
    if (!audible()) return;
    // Stepping before playing makes the order whoosh2, whoosh3, whoosh4, whoosh1, so no recording
    // follows itself.
    last_whoosh_ = (last_whoosh_ + 1) % whooshes_.size();
    const Playback playback{.pitch = varied_pitch(0.04), .gain = 0.5F};
    scene.run(play_later(*device_, whooshes_[last_whoosh_], playback, whoosh_delay));
}

// With real() from 0 to 1, a spread of 0.08 gives 0.98 to 1.06.
float Sounds::varied_pitch(double spread) { return static_cast<float>(0.98 + spread * random_.real()); }

void Sounds::play(Node& scene, const Sound& sound, Playback playback) {
    if (audible()) scene.run(hold(device_->play(sound, playback)));
}

// The name lets stop_wind_audio and stop_lock_shake_audio cancel the sound on the same node.
void Sounds::play_named(Node& scene, const char* name, const Sound& sound, Playback playback) {
    if (audible()) scene.run(name, hold(device_->play(sound, playback)));
}

double Sounds::play_wind(Node& scene, const Sound& sound) {
    const float pitch = varied_pitch(0.04);
    play_named(scene, "wind", sound, {.pitch = pitch});
    return sound.length() * pitch;
}

}  // namespace quorvel
