/*
 * Creates the OpenGL object that a kind asks for and deletes it with the matching call, which is
 * why the kind is kept beside the name.
 */
#include "runtime/graphics/gl_object.hpp"

#include <GLES2/gl2.h>

namespace quorvel {

GlObject::GlObject(Kind kind) : kind_(kind) {
    switch (kind) {
        case Buffer: glGenBuffers(1, &name_); break;
        case Texture: glGenTextures(1, &name_); break;
        case Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Framebuffer: glGenFramebuffers(1, &name_); break;
        case VertexShader: name_ = glCreateShader(GL_VERTEX_SHADER); break;
        case FragmentShader: name_ = glCreateShader(GL_FRAGMENT_SHADER); break;
        case Program: name_ = glCreateProgram(); break;
    }
}

GlObject::~GlObject() {
    // Moving leaves 0 in the source, so the name is deleted once, by its last owner.
    if (!name_) return;
    switch (kind_) {
        case Buffer: glDeleteBuffers(1, &name_); break;
        case Texture: glDeleteTextures(1, &name_); break;
        case Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Framebuffer: glDeleteFramebuffers(1, &name_); break;
        // OpenGL keeps a deleted shader while a program has it attached, so shader owners may end
        // right after linking.
        case VertexShader:
        case FragmentShader: glDeleteShader(name_); break;
        case Program: glDeleteProgram(name_); break;
    }
}

}  // namespace quorvel
