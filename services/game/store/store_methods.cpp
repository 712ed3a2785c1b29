// Weapon packs and premium time, bought from the store at the tables' prices.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/profile_json.h"
#include "services/game/store/premium_time.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "engine/base/number_parse.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/progression/premium_cfg_data.h"
#include "game/planes/weapons/weapon_discount_cfg_data.h"
#include "game/planes/weapons/weapon_price_cfg_data.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Zarn::Services {
namespace {

/// Packs bought at once: a client's own limit on the buy page, kept so that a price times the
/// packs stays far inside 32 bits.
constexpr std::int64_t kMostPacks = 99;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr double kSecondsPerHour = 3600.0;

/// The weekly discount of the player's discount set ("Weapon"'s "discount": the set "dtf", the
/// cannon "dc" and missile "dm" on offer and the discounted purchases "pct" and "pmt"), while its
/// window of the player-zone week is open and its purchases last; none otherwise. `timesKey`
/// names the count that a purchase of this weapon raises.
std::shared_ptr<const WeaponDiscountInfo> WeeklyDiscount(const PlayerRecord& player, const engine::ValueDict& weapons,
                                                         const std::string& code, std::int64_t now,
                                                         std::string& timesKey) {
    const engine::Value* set = weapons.Find("discount");
    const auto discount = set != nullptr ? set->AsDict() : nullptr;
    const auto table = CfgDataCollection::GetTextCfg<WeaponDiscountCfgData>();
    if (discount == nullptr || !table->IsOpen())
        return nullptr;
    const auto text = [&](const char* key) {
        const engine::Value* value = discount->Find(key);
        return value != nullptr ? value->ToString() : std::string();
    };
    if (code == text("dc"))
        timesKey = "pct";
    else if (code == text("dm"))
        timesKey = "pmt";
    else
        return nullptr;
    const engine::Value* times = discount->Find(timesKey);
    if (times != nullptr && times->ToInt32() >= table->PurchaseLimitTimes())
        return nullptr;
    // The window runs from Monday 00:00 of the player-zone week (1970-01-05 was a Monday).
    const engine::Value* zoom = player.profile.Find("Zoom");
    const auto zone =
        static_cast<std::int64_t>(zoom != nullptr && zoom->IsNumber() ? zoom->ToDouble() * kSecondsPerHour : 0);
    const std::int64_t local = now + zone;
    const std::int64_t intoWeek =
        ((local - 4 * kSecondsPerDay) % (7 * kSecondsPerDay) + 7 * kSecondsPerDay) % (7 * kSecondsPerDay);
    if (intoWeek < table->OpenOffset() || intoWeek > table->CloseOffset())
        return nullptr;
    return table->FindWeaponDiscountInfo(text("dtf"), code);
}

void PurchaseWeaponV2(GameCall& call) {
    const std::string& code = call.TextArg(0);
    const std::int64_t packs = call.IntArg(1);
    if (packs < 1 || packs > kMostPacks)
        Fail(GameCode::kDataError, "from 1 to 99 packs are bought at once");
    const auto price = CfgDataCollection::GetTextCfg<WeaponPriceCfgData>()->GetWeaponPrice(code);
    if (price == nullptr || price->IsFree() || price->Amount < 1)
        Fail(GameCode::kGoodsNotExist, "weapon " + code + " is not on sale");
    const auto count = static_cast<std::int32_t>(packs);
    engine::ValueDict weapons = ProfileJson::ReadObject(call.Player().profile, "Weapon");
    std::string timesKey;
    const auto discount = WeeklyDiscount(call.Player(), weapons, code, call.Server().Clock().NowSeconds(), timesKey);
    const std::int32_t packCost = discount ? discount->costValue : price->Cost.CostValue;
    const std::int64_t packAmount = discount ? discount->amount : price->Amount;
    ServerWallet(call).Pay({{price->Cost.CostType, packCost * count}}, true);
    if (discount) {
        engine::ValueDict set = *weapons.Find("discount")->AsDict();
        const engine::Value* times = set.Find(timesKey);
        set.Set(timesKey, (times != nullptr ? times->ToInt32() : 0) + 1);
        weapons.Set("discount", engine::Value(std::make_shared<engine::ValueDict>(std::move(set))));
    }
    const engine::Value* held = weapons.Find(code);
    const std::int64_t before = held != nullptr ? engine::NumberParse::TryParseInt32(held->ToString()).value_or(0) : 0;
    const std::int64_t after =
        std::min<std::int64_t>(std::max<std::int64_t>(before, 0) + packAmount * packs, INT32_MAX);
    weapons.Set(code, static_cast<std::int32_t>(after));
    ProfileJson::Write(call, "Weapon", std::move(weapons));
}

void PurchasePremium(GameCall& call) {
    const auto id = call.Int32Arg(0);
    const auto premium = CfgDataCollection::GetTextCfg<PremiumCfgData>()->GetPremium(id);
    if (premium == nullptr || premium->Time < 1)
        Fail(GameCode::kGoodsNotExist, "premium " + std::to_string(id) + " is not on sale");
    ServerWallet(call).Pay(premium->Price, true);
    const auto now = static_cast<double>(call.Server().Clock().NowSeconds());
    engine::ValueDict premiums = ProfileJson::ReadObject(call.Player().profile, "Premiums");
    const std::string key = std::to_string(id);
    // Time bought while a premium runs is added to what is left of it.
    const double left = PremiumSecondsLeft(premiums.Find(key), now) + premium->Time;
    premiums.Set(key, std::to_string(static_cast<std::int64_t>(std::llround(left))) + "@" +
                          std::to_string(static_cast<std::int64_t>(now)));
    ProfileJson::Write(call, "Premiums", std::move(premiums));
}

const GameMethod kPurchaseWeaponV2("StoreLogic:PurchaseWeaponV2", &PurchaseWeaponV2);
const GameMethod kPurchasePremium("StoreLogic:PurchasePremium", &PurchasePremium);

} // namespace
} // namespace Zarn::Services
