#include "runtime/data/image.hpp"

#include <algorithm>
#include <climits>
#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 4096
#ifdef QUORVEL_ZLIB
#include <cstdlib>

#include <zlib.h>

namespace {

/// zlib at its fastest packs a pack's atlas tighter than stb's own deflate does, in a third to a half of the
/// time. The result is freed by stb.
unsigned char* deflate_quickly(unsigned char* data, int size, int* packed_size, int /*quality*/) {
    uLongf room = compressBound(static_cast<uLong>(size));
    auto* packed = static_cast<unsigned char*>(std::malloc(room));
    if (packed && compress2(packed, &room, data, static_cast<uLong>(size), Z_BEST_SPEED) == Z_OK) {
        *packed_size = static_cast<int>(room);
        return packed;
    }
    std::free(packed);
    return nullptr;
}

}  // namespace

#define STBIW_ZLIB_COMPRESS deflate_quickly
#endif

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb_image.h>
#include <stb_image_write.h>

#include "runtime/data/files.hpp"

namespace quorvel {

Image decode_png(std::string_view png, Image::Format format) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                              static_cast<int>(std::min<std::size_t>(png.size(), INT_MAX)), &width, &height,
                              nullptr, format),
        stbi_image_free);
    if (!rows) throw DataError("not a PNG image of at most 4096 pixels a side");

    Image image(width, height, format);
    const std::size_t row_size = std::size_t{1} * width * format;
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.get() + y * row_size, row_size, image.pixel(0, height - 1 - y));
    return image;
}

std::string encode_png(const Image& image) {
    // A pack's atlas is encoded within one frame: one fixed filter and the quickest deflate serve.
    constexpr int filter_up = 2;
    stbi_write_force_png_filter = filter_up;
    stbi_write_png_compression_level = 5;
    stbi_flip_vertically_on_write(1);

    std::string png;
    const auto append = [](void* text, void* bytes, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, image.format, image.bytes.data(),
                                0)) {
        throw DataError("out of memory while encoding a PNG image");
    }
    return png;
}

}  // namespace quorvel
