#pragma once

#include "runtime/audio/sound.hpp"

namespace quorvel {

/// The system's default sound device, or nothing when there is none.
std::unique_ptr<AudioDevice> open_audio_device();

}  // namespace quorvel
