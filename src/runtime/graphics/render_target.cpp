/*
 * Joins a texture and a depth renderbuffer in a framebuffer, so that pictures can be drawn off
 * screen and read back. Drawing starts with clear or begin_drawing, which bind the framebuffer and
 * raise the texture's revision.
 */
#include "runtime/graphics/render_target.hpp"

#include <stdexcept>

#include <GLES2/gl2.h>

namespace quorvel {
namespace {

void clear_bound_target(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

RenderTarget::RenderTarget(ivec2 size) : texture_(std::make_shared<Texture>(size)) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->gl_name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.name());
    // Completeness can be judged only once both attachments are in place.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("this graphics driver cannot draw off screen");
}

void RenderTarget::clear(Color color) {
    begin_drawing();
    clear_bound_target(color);
}

// Rows come bottom first, as OpenGL counts them. An RGBA row is a multiple of 4 bytes, so the
// default pack alignment adds no padding. The target stays bound afterwards.
Image RenderTarget::read() const {
    Image image(size().x, size().y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    return image;
}

void RenderTarget::begin_drawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    texture_->note_change();
}

void clear_window(Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clear_bound_target(color);
}

}  // namespace quorvel
