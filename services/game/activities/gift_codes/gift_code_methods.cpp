// "OALogic:ExchangeGiftCode": a code of the owner's book for its reward, once per player, while a
// gift-code campaign of "giftCodeExchange" runs. A code that is blank, unknown, used, expired or
// made for another player is refused inside a successful reply ("EP_GCReward" {"errorcode"}),
// whose text the tab shows; nothing is paid or stored then.
#include "services/game/activities/activity_calendar.h"
#include "services/game/activities/gift_codes/gift_code_book.h"
#include "services/game/activities/oa_claim.h"
#include "services/game/activities/oa_record.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/store/server_goods.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/activities/gift_codes/gift_code_exchange.h"
#include "game/chests/reward_content_item.h"
#include "game/core/extensions/conversion_extensions.h"
#include "game/data/tables/cfg_data_utils.h"

namespace Zarn::Services {
namespace {

constexpr ActivityPlan kGiftCampaigns{28, 672, false, false, 1, 2};
const ActivityTable kGiftCodeTable("giftCodeExchange", kGiftCampaigns);

/// The texts of the refusals, which are also their language keys.
constexpr const char* kBlank = "-32059";
constexpr const char* kUnknown = "-32060";
constexpr const char* kUsed = "-32061";
constexpr const char* kExpired = "-32062";
constexpr const char* kNotYours = "-32063";

void Refuse(GameCall& call, const char* code) {
    auto told = std::make_shared<engine::ValueDict>();
    told->Set("errorcode", code);
    call.Reply().Set("EP_GCReward", engine::Value(told));
}

/// Hands out a reward text (one reward or two joined by ",") for the reward display, which shows
/// it over the page the claim came from.
void Grant(GameCall& call, const std::string& reward, const char* tag) {
    engine::ValueDict shown;
    for (const RewardContentItem& item : CfgDataUtils::ParseRewardList(reward)) {
        ServerGoods::Grant(call, item.k1, item.k2, item.amount);
        const std::string key = ServerGoods::ShownKey(item.k1, item.k2);
        const engine::Value* before = shown.Find(key);
        shown.Set(key, (before != nullptr ? before->ToInt32() : 0) + item.amount);
    }
    shown.Set("tag", tag);
    call.Reply().Set("_EtcRwd", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(shown))));
}

void ExchangeGiftCode(GameCall& call) {
    const std::string code = call.TextArg(0);
    OARecord oa(call);
    const auto table = ActivityCalendar::Table<GiftCodeExchangeCfgData>(oa.NowSeconds());
    OAClaim::RequireOpen(table->GetActivePeriod(oa.Clock().Now()) != nullptr);
    if (Extensions::IsNullOrWhiteSpace(code))
        return Refuse(call, kBlank);
    const GiftCodeBook book = GiftCodeBook::Read(call.Server().Data().Root() / GiftCodeBook::kFileName);
    const GiftCode* entry = book.Find(code);
    if (entry == nullptr)
        return Refuse(call, kUnknown);
    if (entry->player != 0 && entry->player != call.Player().playerId)
        return Refuse(call, kNotYours);
    engine::ValueDict& used = oa.Member(GiftCodeExchangeProfile::kReplyKey);
    if (used.Find(code) != nullptr)
        return Refuse(call, kUsed);
    if (entry->until && oa.NowSeconds() > *entry->until)
        return Refuse(call, kExpired);
    used.Set(code, oa.NowSeconds());
    Grant(call, entry->reward, "GiftCode");
    oa.Write();
}

const GameMethod kExchange("OALogic:ExchangeGiftCode", &ExchangeGiftCode);

} // namespace
} // namespace Zarn::Services
