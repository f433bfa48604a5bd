#pragma once

#include <utility>

namespace quorvel {

/// Owns the name of one OpenGL object. The context must outlive it.
class GlObject {
public:
    enum Kind { Buffer, Texture, Renderbuffer, Framebuffer, VertexShader, FragmentShader, Program };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    GlObject& operator=(GlObject&&) = delete;
    ~GlObject();

    unsigned name() const { return name_; }

private:
    Kind kind_;
    unsigned name_ = 0;
};

}  // namespace quorvel
