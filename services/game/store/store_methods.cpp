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
#include "game/planes/weapons/weapon_price_cfg_data.h"

#include <algorithm>
#include <cmath>

namespace Zarn::Services {
namespace {

/// Packs bought at once: a client's own limit on the buy page, kept so that a price times the
/// packs stays far inside 32 bits.
constexpr std::int64_t kMostPacks = 99;

void PurchaseWeaponV2(GameCall& call) {
    const std::string& code = call.TextArg(0);
    const std::int64_t packs = call.IntArg(1);
    if (packs < 1 || packs > kMostPacks)
        Fail(GameCode::kDataError, "from 1 to 99 packs are bought at once");
    const auto price = CfgDataCollection::GetTextCfg<WeaponPriceCfgData>()->GetWeaponPrice(code);
    if (price == nullptr || price->IsFree() || price->Amount < 1)
        Fail(GameCode::kGoodsNotExist, "weapon " + code + " is not on sale");
    // PENDING(store): the weekly discount's pack and price for the player's discount set
    const auto count = static_cast<std::int32_t>(packs);
    ServerWallet(call).Pay({{price->Cost.CostType, price->Cost.CostValue * count}}, true);
    engine::ValueDict weapons = ProfileJson::ReadObject(call.Player().profile, "Weapon");
    const engine::Value* held = weapons.Find(code);
    const std::int64_t before = held != nullptr ? engine::NumberParse::TryParseInt32(held->ToString()).value_or(0) : 0;
    const std::int64_t after =
        std::min<std::int64_t>(std::max<std::int64_t>(before, 0) + price->Amount * packs, INT32_MAX);
    weapons.Set(code, static_cast<std::int32_t>(after));
    ProfileJson::Write(call, "Weapon", std::move(weapons));
}

void PurchasePremium(GameCall& call) {
    const auto id = static_cast<std::int32_t>(call.IntArg(0));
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
