// The gift codes in the activity centre: the used codes' member of "OAProfile" and the tab, open
// while a campaign of "giftCodeExchange" runs.
#include "game/activities/activity_manager.h"
#include "game/activities/gift_codes/gift_code_exchange.h"
#include "game/activities/oa_profile.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {
namespace {

void LoadUsedCodes(const engine::Value* value) {
    ProfileMgr::Get<GiftCodeExchangeProfile>()->LoadProfile(value != nullptr ? value->AsDict() : nullptr);
}

const OAProfileMember kGiftCode(9, GiftCodeExchangeProfile::kReplyKey, &LoadUsedCodes);

bool OpenGiftCode(ActivityInfo& info, engine::DateTime now) {
    const auto period = CfgDataCollection::Get<GiftCodeExchangeCfgData>()->GetActivePeriod(now);
    if (period == nullptr)
        return false;
    info.OpenOn(*period);
    info.titleKey = info.themeKey = "GiftCode";
    return true;
}

std::int32_t GiftCodePeriodNow(engine::DateTime now) {
    const auto period = CfgDataCollection::Get<GiftCodeExchangeCfgData>()->GetActivePeriod(now);
    return period != nullptr ? period->id : 0;
}

const ActivityRuleEntry kGiftCodeRule({ActivityType::GiftCode, &OpenGiftCode, &GiftCodePeriodNow, nullptr, nullptr,
                                       nullptr});

} // namespace
} // namespace Zarn
