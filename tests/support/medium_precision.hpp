#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "runtime/data/data_files.hpp"
#include "runtime/data/files.hpp"
#include "runtime/data/image.hpp"
#include "support/temp_folder.hpp"

// What a graphics driver whose fragment stages have no more than medium precision makes of the programs.

namespace quorvel {

/// A float as the least medium precision that OpenGL ES allows keeps it: 10 bits after the leading one, and
/// nothing at all beyond 2^14, which shows as NaN.
struct Mediump {
    Mediump(float exact) : value(round(exact)) {}
    explicit operator float() const { return value; }

    static float round(float exact) {
        if (!(std::abs(exact) <= 0x1p14F)) return std::numeric_limits<float>::quiet_NaN();
        int exponent = 0;
        const float mantissa = std::frexp(exact, &exponent);
        return std::ldexp(std::nearbyint(std::ldexp(mantissa, 11)), exponent - 11);
    }

    // Each step rounds its result, as the fragment stage does.
    friend Mediump operator+(Mediump a, Mediump b) { return a.value + b.value; }
    friend Mediump operator-(Mediump a, Mediump b) { return a.value - b.value; }
    friend Mediump operator*(Mediump a, Mediump b) { return a.value * b.value; }
    friend Mediump operator/(Mediump a, Mediump b) { return a.value / b.value; }
    friend Mediump abs(Mediump a) { return std::abs(a.value); }
    friend Mediump floor(Mediump a) { return std::floor(a.value); }
    friend Mediump min(Mediump a, Mediump b) { return lost(a, b) ? a + b : std::min(a.value, b.value); }
    friend Mediump max(Mediump a, Mediump b) { return lost(a, b) ? a + b : std::max(a.value, b.value); }
    static bool lost(Mediump a, Mediump b) { return std::isnan(a.value) || std::isnan(b.value); }

    float value;
};

/// The most that the mean of a channel over any 8 by 8 pixels differs between two pictures, from 0 to 255.
/// A texture's edge moved by a fraction of a pixel counts for little there, a pattern out of place for much.
inline float blurred_difference(const Image& a, const Image& b) {
    constexpr int block = 8;
    float most = 0;
    for (int y = 0; y + block <= a.height; y += block) {
        for (int x = 0; x + block <= a.width; x += block) {
            for (int channel = 0; channel < 3; ++channel) {
                int sum = 0;
                for (int row = y; row < y + block; ++row)
                    for (int column = x; column < x + block; ++column)
                        sum += a.pixel(column, row)[channel] - b.pixel(column, row)[channel];
                most = std::max(most, std::abs(static_cast<float>(sum)) / (block * block));
            }
        }
    }
    return most;
}

/// A shader's text as the preprocessor reads it when `macro` is not defined, whatever defines it.
inline std::string undefining(std::string source, const std::string& macro) {
    const std::string other = "NO_" + macro;
    for (std::size_t at = source.find(macro); at != std::string::npos;
         at = source.find(macro, at + other.size()))
        source.replace(at, macro.size(), other);
    return source;
}

/// The shipped data files, but that every program takes the precision that it would without `macro`:
/// without GL_FRAGMENT_PRECISION_HIGH as on a driver whose fragment stages lack high precision, or without
/// MEDIUM_PRECISION at the highest precision that the driver has.
class PrecisionWithout {
public:
    explicit PrecisionWithout(const std::string& macro) {
        namespace fs = std::filesystem;
        const fs::path shipped = DataFiles::beside_program().path("");
        const fs::path copy = folder_.path();
        fs::create_directory(copy / "assets");
        for (const fs::path& top : {fs::path(), fs::path("assets")})
            for (const fs::directory_entry& entry : fs::directory_iterator(shipped / top))
                if (entry.path().filename() != "assets" && entry.path().filename() != "shaders")
                    fs::create_symlink(entry, copy / top / entry.path().filename());
        fs::copy(shipped / "assets/shaders", copy / "assets/shaders");

        const fs::path chooser = copy / "assets/shaders/precision.glsl";
        const std::string source = read_required_file(chooser);
        if (source.find(macro) == std::string::npos)
            throw std::logic_error("no program's precision depends on " + macro);
        write_file(chooser, undefining(source, macro));
    }

    DataFiles files() const { return DataFiles(folder_.path()); }

private:
    TempFolder folder_;
};

}  // namespace quorvel
