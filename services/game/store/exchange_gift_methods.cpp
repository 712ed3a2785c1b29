// The exchange gifts: catalogue packages sold for diamonds in periods of their own, the exchange
// gifts for two days (from the level that opens blueprint props) and the blueprint-book gifts
// for seven. The server plans both periods around its clock at each login, so that both run on
// any day, and counts each package's purchases within its period against the package's limit.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/player_exp.h"
#include "services/game/store/player_day.h"
#include "services/game/store/server_goods.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/store/catalogue/iap_product.h"
#include "game/store/catalogue/iap_product_cfg_data.h"

#include <array>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kGiftClosed = -90130;
constexpr std::int32_t kLimitReached = -90131;
constexpr std::int64_t kExchangePeriod = 172800;
constexpr std::int64_t kBlueprintBookPeriod = 604800;
constexpr std::array<const char*, 2> kExchangeGifts{"700", "701"};
constexpr std::array<const char*, 2> kBlueprintBookGifts{"710", "711"};

engine::ValueDict Stored(const PlayerRecord& player) {
    const engine::Value* text = player.profile.Find("ExchangeGift");
    const auto parsed = text != nullptr ? engine::Json::TryParse(text->ToString()) : std::nullopt;
    return parsed && parsed->AsDict() ? *parsed->AsDict() : engine::ValueDict();
}

void Store(GameCall& call, engine::ValueDict record) {
    call.SetProfile("ExchangeGift", engine::Value(engine::Json::Write(
                                        engine::Value(std::make_shared<engine::ValueDict>(std::move(record))))));
}

// The start of the period holding now: periods follow each other from the epoch's player-zone day.
std::int64_t PeriodStart(const PlayerRecord& player, std::int64_t now, std::int64_t period) {
    const auto dayStart = static_cast<std::int64_t>(PlayerDay::DayStart(player, static_cast<double>(now)));
    const std::int64_t zoneStart = dayStart - (PlayerDay::DayOf(player, static_cast<double>(now)) * 86400) % period;
    return zoneStart;
}

template <std::size_t N>
engine::Value Counts(const std::array<const char*, N>& keys) {
    auto counts = std::make_shared<engine::ValueDict>();
    for (const char* key : keys)
        counts->Set(key, 0);
    return engine::Value(counts);
}

/// Starts each set's new period with no purchases once its old period is over.
void RenewWhenDue(GameCall& call) {
    const std::int64_t now = call.Server().Clock().NowSeconds();
    engine::ValueDict record = Stored(call.Player());
    const std::int64_t start = PeriodStart(call.Player(), now, kExchangePeriod);
    const std::int64_t bpStart = PeriodStart(call.Player(), now, kBlueprintBookPeriod);
    const engine::Value* storedStart = record.Find("sTime");
    const engine::Value* storedBpStart = record.Find("bpsTime");
    bool changed = false;
    if (storedStart == nullptr || storedStart->ToInt64() != start || record.Find("gift") == nullptr) {
        record.Set("sTime", start);
        record.Set("gift", Counts(kExchangeGifts));
        changed = true;
    }
    if (storedBpStart == nullptr || storedBpStart->ToInt64() != bpStart || record.Find("blueprintGift") == nullptr) {
        record.Set("bpsTime", bpStart);
        record.Set("blueprintGift", Counts(kBlueprintBookGifts));
        changed = true;
    }
    if (changed)
        Store(call, std::move(record));
}

void PurchaseExchangeGift(GameCall& call) {
    const auto primaryKey = call.Int32Arg(0);
    RenewWhenDue(call);
    engine::ValueDict record = Stored(call.Player());
    const std::string key = std::to_string(primaryKey);
    const bool exchange = record.At("gift").AsDict()->Contains(key);
    const bool book = record.At("blueprintGift").AsDict()->Contains(key);
    if (!exchange && !book)
        Fail(GameCode::kGoodsNotExist, "package " + key + " is no exchange gift of this period");
    if (exchange && PlayerExp::Level(call.Player()) < CfgDataCollection::GetMiscCfgData()->UnlockBlueprintPropLv())
        Fail(kGiftClosed, "the exchange gifts open at a higher level");
    const auto package = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(primaryKey);
    if (package == nullptr)
        Fail(GameCode::kGoodsNotExist, "package " + key + " is not in the catalogue");
    const auto counts = record.At(exchange ? "gift" : "blueprintGift").AsDict();
    const std::int32_t bought = counts->At(key).ToInt32();
    if (package->LimitCnt > 0 && bought >= package->LimitCnt)
        Fail(kLimitReached, "package " + key + " is sold out for this period");
    ServerWallet(call).Pay({{"diamond", package->CostDiamond}}, false);
    for (const RewardContentItem& reward : package->GetIAPResAsList())
        ServerGoods::Grant(call, reward.k1, reward.k2, reward.amount);
    counts->Set(key, bought + 1);
    Store(call, std::move(record));
}

const GameMethod kPurchaseExchangeGift("StoreLogic:PurchaseExchangeGift", &PurchaseExchangeGift);
const LoginStep kRenewExchangeGifts(0, &RenewWhenDue);

} // namespace
} // namespace Zarn::Services
