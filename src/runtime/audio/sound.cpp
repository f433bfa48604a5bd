/*
 * Reads an OGG file whole and decodes it in memory to 16-bit samples, refusing anything that is
 * not mono.
 */
#include "runtime/audio/sound.hpp"

#include <cstdlib>

#include "runtime/data/files.hpp"

// Last, since it leaves one-letter macros behind.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>

namespace quorvel {

Sound load_sound(const DataFiles& files, const std::string& name) {
    const std::string file = "assets/sounds/" + name + ".ogg";
    const std::string ogg = files.read(file);

    Sound sound{name};
    int channels = 0;
    short* samples = nullptr;
    const int count =
        stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                 static_cast<int>(ogg.size()), &channels, &sound.sample_rate, &samples);
    // The decoder allocates with `malloc`. Taking ownership before the check frees the samples
    // when it throws, and a null pointer after a failed decode is left alone.
    const std::unique_ptr<short, decltype(&std::free)> owner(samples, std::free);
    if (count <= 0 || channels != 1) throw DataError(files.path(file).string() + ": not a mono OGG sound");
    sound.samples.assign(samples, samples + count);
    return sound;
}

}  // namespace quorvel
