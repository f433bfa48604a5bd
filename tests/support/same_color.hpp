#pragma once

#include <gtest/gtest.h>

#include "runtime/math.hpp"

namespace quorvel {

/// Whether two colours are the same but for rounding to bytes.
inline testing::AssertionResult same_color(vec3 seen, vec3 expected) {
    if (glm::distance(seen, expected) < 0.02F) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "saw (" << seen.r << ", " << seen.g << ", " << seen.b << "), expected (" << expected.r << ", "
           << expected.g << ", " << expected.b << ")";
}

}  // namespace quorvel
