#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

/// Pixels of one byte per channel, the bottom row first, as textures count them.
struct Image {
    enum Format { Grey = 1, Rgba = 4 };

    /// All zero: black and, where there is alpha, transparent.
    Image(int columns, int rows, Format channels = Rgba)
        : width(columns), height(rows), format(channels), bytes(std::size_t{1} * columns * rows * channels) {}

    std::uint8_t* pixel(int x, int y) { return &bytes[(std::size_t{1} * y * width + x) * format]; }
    const std::uint8_t* pixel(int x, int y) const {
        return &bytes[(std::size_t{1} * y * width + x) * format];
    }

    int width;
    int height;
    Format format;
    std::vector<std::uint8_t> bytes;
};

/// Throws DataError for anything but a PNG of at most 4096 pixels a side.
Image decode_png(std::string_view png, Image::Format format = Image::Rgba);
std::string encode_png(const Image& image);

}  // namespace quorvel
