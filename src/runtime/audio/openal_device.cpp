/*
 * Plays sounds through OpenAL, with one source for each voice and one cached buffer for each sound
 * name. Voices report their start and end to the device's `Activity`, which `rest` consults before
 * pausing the device. The next `play` resumes it.
 */
#include "runtime/audio/openal_device.hpp"

#include <chrono>
#include <map>
#include <utility>

#include <AL/al.h>
#include <AL/alc.h>

namespace quorvel {
namespace {

using Clock = std::chrono::steady_clock;

/// Long enough for the end of a sound to have left the device's buffers.
constexpr std::chrono::seconds silence_before_rest{2};

// Shared by reference between the device and its voices, which is one reason the device must
// outlive them.
struct Activity {
    int voices = 0;
    Clock::time_point last_ended;
};

class OpenAlVoice final : public Voice {
public:
    OpenAlVoice(ALuint buffer, Playback playback, Activity& activity) : activity_(activity) {
        ++activity_.voices;
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(source_, AL_PITCH, playback.pitch);
        alSourcef(source_, AL_GAIN, playback.gain);
        alSourcei(source_, AL_LOOPING, playback.loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source_);
    }
    OpenAlVoice(const OpenAlVoice&) = delete;
    OpenAlVoice& operator=(const OpenAlVoice&) = delete;
    ~OpenAlVoice() override {
        alSourceStop(source_);
        alDeleteSources(1, &source_);
        // A voice counts until it is destroyed, even if its sound ended earlier, and the silence
        // is timed from here.
        activity_ = {activity_.voices - 1, Clock::now()};
    }

    bool playing() const override {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }

private:
    Activity& activity_;
    ALuint source_ = 0;
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
    }
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice() override {
        // Buffers go first, since deleting them needs the context to be current. The context in
        // turn must go before its device is closed.
        for (const auto& entry : buffers_) alDeleteBuffers(1, &entry.second);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    std::unique_ptr<Voice> play(const Sound& sound, Playback playback) override {
        // `exchange` clears the flag as it reads it, so the device is resumed once for each pause
        // and before the new source starts.
        if (std::exchange(resting_, false)) call_if_offered("alcDeviceResumeSOFT");
        return std::make_unique<OpenAlVoice>(buffer_of(sound), playback, activity_);
    }

    void rest() override {
        if (resting_ || activity_.voices > 0 || Clock::now() - activity_.last_ended < silence_before_rest)
            return;
        resting_ = true;
        call_if_offered("alcDevicePauseSOFT");
    }

private:
    void call_if_offered(const char* extension_function) {
        // Pausing and resuming are optional extensions. Where a function is not offered the call
        // does nothing, and only `resting_` changes.
        if (void* function = alcGetProcAddress(device_, extension_function))
            reinterpret_cast<void (*)(ALCdevice*)>(function)(device_);
    }

    ALuint buffer_of(const Sound& sound) {
        // A new name gets a zero entry, and zero is never a generated buffer, so it marks one
        // still to be filled. Sounds that share a name share the first one's samples.
        ALuint& buffer = buffers_[sound.name];
        if (!buffer) {
            alGenBuffers(1, &buffer);
            alBufferData(buffer, AL_FORMAT_MONO16, sound.samples.data(),
                         static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)),
                         sound.sample_rate);
        }
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::string, ALuint> buffers_;
    Activity activity_;
    bool resting_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> open_audio_device() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // From here the `OpenAlDevice` owns both handles. Without a context the device is closed
    // below.
    if (ALCcontext* context = alcCreateContext(device, nullptr))
        return std::make_unique<OpenAlDevice>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace quorvel
