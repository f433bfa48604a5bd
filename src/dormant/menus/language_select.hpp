#pragma once

#include "runtime/scene/picture.hpp"

namespace quorvel {

/// Marks out in red the page on which a language would be chosen.
inline NodePtr create_lang_select(const Rect& area) { return rect_node(area, {1, 0, 0, 1}); }

}  // namespace quorvel
