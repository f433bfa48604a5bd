/*
 * Uploads images as OpenGL textures and converts pixel rectangles to texture coordinates. Both
 * constructors go through upload, which reads size_ and leaves the texture bound to the active
 * unit.
 */
#include "runtime/graphics/texture.hpp"

#include <GLES2/gl2.h>

#include "runtime/data/files.hpp"

namespace quorvel {
namespace {

GLint gl_wrap(Wrap wrap) {
    if (wrap == Wrap::Repeat) return GL_REPEAT;
    return wrap == Wrap::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
}

// Luminance and alpha get the same value, so a coverage of 200 samples as (200, 200, 200, 200),
// which is white premultiplied by that alpha.
std::vector<std::uint8_t> each_twice(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> pairs(bytes.size() * 2);
    for (std::size_t n = 0; n < bytes.size(); ++n) pairs[2 * n] = pairs[2 * n + 1] = bytes[n];
    return pairs;
}

}  // namespace

Texture::Texture(const Image& image, Sampling sampling) : size_(image.width, image.height) {
    if (image.format == Image::Rgba) upload(GL_RGBA, image.bytes.data(), sampling);
    else if (sampling.grey_is_coverage) upload(GL_LUMINANCE_ALPHA, each_twice(image.bytes).data(), sampling);
    else upload(GL_LUMINANCE, image.bytes.data(), sampling);
}

Texture::Texture(ivec2 size) : size_(size) { upload(GL_RGBA, nullptr, {}); }

void Texture::upload(unsigned format, const void* pixels, Sampling sampling) {
    const GLint filter = sampling.filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    glBindTexture(GL_TEXTURE_2D, gl_name());
    // The default minifying filter needs mipmaps, and without them the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, gl_wrap(sampling.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, gl_wrap(sampling.wrap));
    // Rows are tightly packed. With the default alignment of 4, a grey image 5 pixels wide would
    // be read as if its rows took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size_.x, size_.y, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
}

TexturePtr load_texture(const DataFiles& files, const std::string& name, Image::Format format,
                        Sampling sampling) {
    const std::string png = files.read(name);
    const Image image = blaming(files.path(name).string(), [&] { return decode_png(png, format); });
    return std::make_shared<Texture>(image, sampling);
}

// Flips y, as texture coordinates count upwards here. In a texture of 100 by 200, corner (10, 20)
// and size (30, 40) give {0.1, 0.7, 0.4, 0.9}.
Rect texture_rect(const Texture& texture, vec2 corner, vec2 size) {
    const vec2 near = corner / vec2(texture.size());
    const vec2 far = (corner + size) / vec2(texture.size());
    return {near.x, 1 - far.y, far.x, 1 - near.y};
}

}  // namespace quorvel
