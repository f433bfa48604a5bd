#pragma once

#include "view/stage.hpp"

// Two trailers that flash up the premade levels between cards, and leave the last on view. They change the
// spacing of the face that the cards are set in.

namespace quorvel {

/// Announces the release.
NodePtr ani4(Stage& stage);

/// Announces the game for Android.
NodePtr ani5(Stage& stage);

}  // namespace quorvel
