// The registry's rules of the pilot league: open for the channels its table names, never stale,
// and a red dot per goal of either list that can be received.
#include "game/activities/activity_manager.h"
#include "game/activities/invite/invite_cfg_data.h"
#include "game/activities/invite/invite_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {
namespace {

constexpr const char* kTag = "AceAcademy";

bool Open(ActivityInfo& info, engine::DateTime) {
    if (!CfgDataCollection::GetInviteCfgData()->IsActActive())
        return false;
    info.id = 1;
    info.tag = kTag;
    info.titleKey = kTag;
    info.themeKey = kTag;
    return true;
}

std::int32_t CanReceive() {
    return ProfileMgr::Get<InviteProfile>()->GetRewardCount();
}

ActivityRule Rule() {
    ActivityRule rule;
    rule.type = ActivityType::PilotLeague;
    rule.open = &Open;
    rule.canReceive = &CanReceive;
    return rule;
}

const ActivityRuleEntry kPilotLeague(Rule());

} // namespace
} // namespace Zarn
