#include "support/host/resources.hpp"

#include <GLES2/gl2.h>
#include <malloc.h>

#include "runtime/graphics/gl_object.hpp"

/// Present only under AddressSanitizer, which has a heap of its own.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace quorvel {

int count_gl_objects() {
    constexpr struct {
        GlObject::Kind kind;
        GLboolean (*exists)(GLuint);
    } kinds[] = {{GlObject::Buffer, glIsBuffer},
                 {GlObject::Texture, glIsTexture},
                 {GlObject::Renderbuffer, glIsRenderbuffer},
                 {GlObject::Framebuffer, glIsFramebuffer},
                 {GlObject::VertexShader, glIsShader},
                 {GlObject::Program, glIsProgram}};
    // OpenGL cannot list its objects. A driver either counts their names up, or fills the gaps first.
    constexpr GLuint past_the_gaps = 1000;
    int count = 0;
    for (const auto& [kind, exists] : kinds) {
        const GLuint last = GlObject(kind).name() + past_the_gaps;
        for (GLuint name = 1; name <= last; ++name) count += exists(name);
    }
    return count;
}

std::size_t heap_bytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

}  // namespace quorvel
