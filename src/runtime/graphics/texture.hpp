#pragma once

#include <memory>

#include "runtime/data/data_files.hpp"
#include "runtime/data/image.hpp"
#include "runtime/graphics/gl_object.hpp"
#include "runtime/math.hpp"

namespace quorvel {

enum class Filter { Linear, Nearest };
enum class Wrap { Clamp, Repeat, Mirror };

struct Sampling {
    Wrap wrap = Wrap::Clamp;  ///< Any but Clamp needs sides that are powers of two.
    Filter filter = Filter::Linear;
    bool grey_is_coverage = false;  ///< A grey image reads as premultiplied white instead of opaque grey.
};

class Texture {
public:
    explicit Texture(const Image& image, Sampling sampling = {});

    /// RGBA of no particular content, for a render target to fill.
    explicit Texture(ivec2 size);

    ivec2 size() const { return size_; }
    unsigned gl_name() const { return object_.name(); }

    /// Counts the times the texture was drawn into, so that a frame can tell that it changed.
    unsigned revision() const { return revision_; }
    void note_change() { ++revision_; }

private:
    void upload(unsigned format, const void* pixels, Sampling sampling);

    GlObject object_{GlObject::Texture};
    ivec2 size_;
    unsigned revision_ = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// Throws a DataError that names the file when it is no PNG.
TexturePtr load_texture(const DataFiles& files, const std::string& name, Image::Format format,
                        Sampling sampling = {});

/// The texture coordinates of a rectangle of pixels counted from the top left, as image files count them.
Rect texture_rect(const Texture& texture, vec2 corner, vec2 size);

}  // namespace quorvel
