// The bulletins' member of "OAProfile", and the festival overview's rule in the registry.
#include "game/activities/activity_manager.h"
#include "game/activities/centre/bulletin_cfg_data.h"
#include "game/activities/centre/festival_overview_cfg_data.h"
#include "game/activities/oa_profile.h"

#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {
namespace {

void LoadBulletins(const engine::Value* value) {
    const auto list = value != nullptr ? value->AsList() : nullptr;
    // A missing value arrives as null, which empties the confirmed list. The local handle keeps
    // the list alive while LoadProfile walks it by raw pointer.
    ProfileMgr::Get<BulletinProfile>()->LoadProfile(list.get());
}

const OAProfileMember kBulletin(14, "Bulletin", &LoadBulletins);

// Leaves info untouched and answers false while no festival runs. Otherwise the period comes from
// the festival, but the theme key is the same for every festival.
bool OpenOverview(ActivityInfo& info, engine::DateTime now) {
    const auto festival = CfgDataCollection::Get<FestivalOverviewCfgData>()->GetActiveFestival(now);
    if (festival == nullptr)
        return false;
    info.OpenOn(*festival);
    info.themeKey = "FestivalOverview";
    return true;
}

// Uses the same lookup as OpenOverview, so both settle on the same festival for the same time; 0
// stands for none.
std::int32_t OverviewIdNow(engine::DateTime now) {
    const auto festival = CfgDataCollection::Get<FestivalOverviewCfgData>()->GetActiveFestival(now);
    return festival != nullptr ? festival->id : 0;
}

// The festival overview.
const ActivityRuleEntry kOverview({ActivityType::Overview, &OpenOverview, &OverviewIdNow, nullptr, nullptr, nullptr});

} // namespace
} // namespace Zarn
