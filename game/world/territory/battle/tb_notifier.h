#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Zarn {

/// Looks once a second, in the hangar, for a battle of the player's squadron that starts within
/// `NotifyTime`, and announces each region once per run of the game with
/// "MSG_HasNewTerritoryNotice", which the hangar's automatic pop-ups answer with the battle
/// notice. Driven every frame by the game environment.
class TBNotifier {
public:
    static constexpr double NotifyTime = 180.0;

    void OnFrame();
    void CheckTBBattle();
    /// Whether the region's battle has been announced in this run of the game.
    static bool WasAnnounced(std::int32_t region) {
        return std::find(_announced.begin(), _announced.end(), region) != _announced.end();
    }

private:
    double _nextCheckTime = 0.0;
    /// Regions announced since the game started; never emptied, so a region is told of once.
    static inline std::vector<std::int32_t> _announced;
};

} // namespace Zarn
