/*
 * Checks at most once a second whether a region has a waiting battle near enough to announce.
 * OnFrame holds the throttle, and CheckTBBattle does the search and records what it announces in
 * the static list that WasAnnounced reads.
 */
#include "game/world/territory/battle/tb_notifier.h"

#include "game/core/base/messenger.h"
#include "game/core/time/game_env.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"
#include "game/world/territory/data/territory_utils.h"

#include "engine/scene/time.h"

#include <algorithm>

namespace Zarn {

void TBNotifier::OnFrame() {
    const double now = engine::Time::GameTime();
    if (now <= _nextCheckTime)
        return;
    // Set before the check, so a check that returns early also waits a second: a pass at 10.0
    // allows the next one after 11.0.
    _nextCheckTime = now + 1.0;
    CheckTBBattle();
}

void TBNotifier::CheckTBBattle() {
    const std::int32_t teamId = UserProfile::Inst().TeamId();
    const auto territory = ProfileMgr::Get<TerritoryProfile>();
    const auto regions = CfgDataCollection::Get<RealTerritoryCfgData>();
    if (!GameEnv::IsInGarage() || teamId < 1 || !territory || !regions)
        return;
    for (const std::int32_t region : regions->GetAllTerritoryId()) {
        double seconds = 0.0;
        const TerritoryBattleStatus status = territory->GetTerritoryBattleStatusDetail(teamId, region, seconds);
        if (status != TerritoryBattleStatus::WaitBattle || seconds >= NotifyTime ||
            std::find(_announced.begin(), _announced.end(), region) != _announced.end())
            continue;
        // Recorded before the broadcast, so a listener that asks WasAnnounced about this region
        // already gets true.
        _announced.push_back(region);
        Messenger<>::Broadcast("MSG_HasNewTerritoryNotice", MessengerMode::DontRequireListener);
    }
}

} // namespace Zarn
