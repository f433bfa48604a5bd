#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/data/data_files.hpp"

namespace quorvel {

/// A decoded mono sound.
struct Sound {
    std::string name;
    int sample_rate = 1;
    std::vector<std::int16_t> samples;

    double length() const { return static_cast<double>(samples.size()) / sample_rate; }
};

/// Decodes assets/sounds/<name>.ogg.
Sound load_sound(const DataFiles& files, const std::string& name);

struct Playback {
    float pitch = 1;  ///< The speed, which shifts the pitch with it.
    float gain = 1;
    bool loop = false;
};

/// A sound being played. Destroying the voice stops it.
class Voice {
public:
    virtual ~Voice() = default;
    virtual bool playing() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// The device must outlive the voice.
    virtual std::unique_ptr<Voice> play(const Sound& sound, Playback playback) = 0;

    /// Stops spending time on silence, if there is nothing else, until the next sound is played.
    virtual void rest() {}
};

}  // namespace quorvel
