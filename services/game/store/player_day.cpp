/*
 * Turns server times into the player's calendar days and back; DayOf and DayStart share
 * ZoneOffset, so both agree on where a day begins.
 */
#include "services/game/store/player_day.h"

#include <cmath>

namespace Zarn::Services {
namespace {

constexpr double kSecondsPerDay = 86400.0;

} // namespace

double PlayerDay::ZoneOffset(const PlayerRecord& player) {
    const engine::Value* zoom = player.profile.Find("Zoom");
    return zoom != nullptr && zoom->IsNumber() ? zoom->ToDouble() : 0.0;
}

std::int64_t PlayerDay::DayOf(const PlayerRecord& player, double unixSeconds) {
    // Floor rounds a negative sum down to the earlier day, where a cast alone would round towards
    // zero.
    return static_cast<std::int64_t>(std::floor((unixSeconds + ZoneOffset(player)) / kSecondsPerDay));
}

double PlayerDay::DayStart(const PlayerRecord& player, double unixSeconds) {
    return static_cast<double>(DayOf(player, unixSeconds)) * kSecondsPerDay - ZoneOffset(player);
}

} // namespace Zarn::Services
