#pragma once

#include "runtime/host/services.hpp"

namespace quorvel {

/// Null unless the machine has the bridge and Steam is running.
SteamBridge* running_steam(const Services& services);

// Without Steam these do nothing.
void unlock_complete_20_achievement(const Services& services);
void unlock_complete_all_achievement(const Services& services);
void unlock_complete_daily_achievement(const Services& services);
void unlock_inf_100_achievement(const Services& services);

}  // namespace quorvel
