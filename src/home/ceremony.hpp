#pragma once

#include "home/pack_list.hpp"

// The two showpieces of the unlock ceremony.

namespace quorvel {

/// Stamps a finished pack's band with its big tick.
Routine seal_band(Shell& shell, Band& band);

/// Shakes a band's lock until the player touches the screen, then breaks it.
Routine unlock_band(Shell& shell, Band& band);

}  // namespace quorvel
