#pragma once

#include <cstddef>

namespace quorvel {

/// The buffers, textures, render targets, shaders and programs of the current OpenGL context.
int count_gl_objects();

/// What the whole process has allocated and not freed.
std::size_t heap_bytes();

}  // namespace quorvel
