// The growth fund in the activity centre: its member of "OAProfile" and its tab, open while the
// fund runs.
#include "game/activities/activity_manager.h"
#include "game/activities/fund/fundation.h"
#include "game/activities/oa_profile.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {
namespace {

// `object` keeps the dictionary alive during the call. A missing member gives null, on which the
// record stays unchanged.
void LoadFund(const engine::Value* value) {
    const auto object = value != nullptr ? value->AsDict() : nullptr;
    ProfileMgr::Get<FundationProfile>()->LoadProfile(object.get());
}

const OAProfileMember kFund(15, FundationProfile::kReplyKey, &LoadFund);

// The time passed in is ignored, because IsOpen() reads the server time itself.
bool OpenFund(ActivityInfo& info, engine::DateTime) {
    const auto fund = ProfileMgr::Get<FundationProfile>();
    if (!fund->IsOpen())
        return false;
    info.id = 1;
    // One tag serves as tag, title key and theme key.
    info.tag = info.titleKey = info.themeKey = CfgDataCollection::Get<FundationCfgData>()->GetTag();
    info.SetDates(fund->GetStartTime(), fund->GetEndTime());
    return true;
}

std::int32_t FundClaimable() {
    return ProfileMgr::Get<FundationProfile>()->CanReceiveCount();
}

// The third place, where the festival rules return the id of the open period, is null: the fund's
// id is fixed.
const ActivityRuleEntry kFundRule({ActivityType::Fundation, &OpenFund, nullptr, &FundClaimable, nullptr, nullptr});

} // namespace
} // namespace Zarn
