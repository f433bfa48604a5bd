#pragma once

#include <gtest/gtest.h>

#include "runtime/math.hpp"

namespace quorvel {

/// Whether two colours are the same but for rounding to bytes, or within a wider tolerance.
inline testing::AssertionResult same_color(vec3 seen, vec3 expected, float tolerance = 0.02F) {
    if (glm::distance(seen, expected) < tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "saw (" << seen.r << ", " << seen.g << ", " << seen.b << "), expected (" << expected.r << ", "
           << expected.g << ", " << expected.b << ")";
}

}  // namespace quorvel
