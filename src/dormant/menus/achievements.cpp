/*
 * Passes fixed achievement ids to Steam through running_steam(), which yields null when the bridge
 * is absent or unavailable, and then nothing is submitted.
 */
#include "dormant/menus/achievements.hpp"

namespace quorvel {
namespace {

void unlock(const Services& services, const std::string& id) {
    if (SteamBridge* steam = running_steam(services)) steam->submit_achievement(id);
}

}  // namespace

SteamBridge* running_steam(const Services& services) {
    // The bridge stays owned by `services`, and its availability is asked anew on each call.
    return services.steam && services.steam->available() ? services.steam.get() : nullptr;
}

void unlock_complete_20_achievement(const Services& services) { unlock(services, "complete_20"); }
void unlock_complete_all_achievement(const Services& services) { unlock(services, "complete_all"); }
void unlock_complete_daily_achievement(const Services& services) { unlock(services, "complete_daily"); }
void unlock_inf_100_achievement(const Services& services) { unlock(services, "inf_100"); }

}  // namespace quorvel
