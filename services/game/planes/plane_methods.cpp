// The plane ownership and level-up methods: buying, selling and levelling a plane. Prices, unlock
// rules and level-up paths are the client's own tables; every price goes through the wallet, so a
// shortfall is covered with diamonds at the store's rate, and a refused call changes nothing.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/planes/owned_planes.h"
#include "services/game/player_exp.h"
#include "services/game/profile_json.h"
#include "services/game/season/medal_ladder.h"
#include "services/game/store/player_day.h"
#include "services/game/store/server_wallet.h"
#include "services/game/world/server_map.h"
#include "services/server_context.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"

#include <algorithm>

namespace Zarn::Services {
namespace {

// The purchase kinds a request may name, passed to PurchasePrice as its flag. Kind 1 pays the
// normal price and must meet the plane's unlock rule; kinds 2 and 3 skip that rule and have
// conditions of their own.
constexpr std::int32_t kBuyAtPrice = 1;
constexpr std::int32_t kBuyInAdvance = 2;
constexpr std::int32_t kBuyBackSold = 3;

// Gives the catalogue row of a plane that is open for sale, and fails for an unknown or closed
// one, so PurchasePlane can use the result without a null check. SellPlane reads the catalogue
// itself, which lets a plane that has since been closed still be sold.
std::shared_ptr<PlaneEtcInfo> OpenPlane(const std::string& planeCode) {
    auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    if (info == nullptr || !info->IsOpen)
        Fail(GameCode::kGoodsNotExist, "no plane " + planeCode + " is on sale");
    return info;
}

/// The planes the player has sold, from the game record ("GameEtc"'s "sellPlane").
engine::ValueDict SoldPlanes(const engine::ValueDict& etc) {
    // A missing entry or one that is no dictionary reads as nothing sold, so a player who never
    // sold a plane needs no special case.
    const engine::Value* sold = etc.Find("sellPlane");
    const auto dict = sold != nullptr ? sold->AsDict() : nullptr;
    return dict ? *dict : engine::ValueDict();
}

/// The price a purchase of this kind pays, after the checks that the kind asks for.
ResCost PurchasePrice(const std::string& planeCode, const PlaneEtcInfo& info, std::int32_t flag,
                      const PlayerRecord& player, std::int64_t now) {
    // Each branch either returns a price or fails, and nothing is paid or stored here, so the
    // caller can charge whatever comes back.
    switch (flag) {
    case kBuyAtPrice:
        // The boss rule is settled before the inner switch, which has no case for it and would
        // refuse the plane as not unlocked.
        if (info.UnlockType == PlaneUnlockType::boss) {
            if (!ServerMap::IsKilledBoss(player, info.UnlockArg))
                Fail(GameCode::kFuncUnlock,
                     "plane " + planeCode + " unlocks with the boss of level " + std::to_string(info.UnlockArg));
            return info.Cost;
        }
        switch (info.UnlockType) {
        case PlaneUnlockType::medal:
        case PlaneUnlockType::medalC:
        case PlaneUnlockType::medalB:
        case PlaneUnlockType::medalA:
        case PlaneUnlockType::medalS:
            // The medals of the season running now, as the client's catalogue compares them.
            if (MedalLadder::SeasonMedals(player.profile, now) < info.UnlockArg)
                Fail(GameCode::kFuncUnlock,
                     "plane " + planeCode + " unlocks at " + std::to_string(info.UnlockArg) + " medals of this season");
            return info.Cost;
        case PlaneUnlockType::date:
            // The clock's seconds are moved by the player's zone offset before the comparison: at
            // 1000000 with an offset of 3600, the date is tested against 1003600.
            if (!info.IsAfterUnlockDateAt(static_cast<double>(now) + PlayerDay::ZoneOffset(player)))
                Fail(GameCode::kFuncUnlock, "plane " + planeCode + " is not on sale before its date");
            return info.Cost;
        // Leaves the inner switch for the level test below it. With an UnlockArg of 10, level 9 is
        // refused and level 10 may buy.
        case PlaneUnlockType::level:
            break;
        default:
            Fail(GameCode::kFuncUnlock, "plane " + planeCode + " is not unlocked");
        }
        if (PlayerExp::Level(player) < info.UnlockArg)
            Fail(GameCode::kFuncUnlock, "plane " + planeCode + " unlocks at level " + std::to_string(info.UnlockArg));
        return info.Cost;
    case kBuyInAdvance:
        // An empty cost type marks a plane without an advance price. Where there is one, neither
        // level, medals, boss nor date is asked for.
        if (info.AdvCost.CostType.empty())
            Fail(GameCode::kFuncUnlock, "plane " + planeCode + " cannot be bought in advance");
        return info.AdvCost;
    case kBuyBackSold:
        // Only a plane that SellPlane has recorded can be bought back. The unlock rule is not
        // tested again.
        if (!SoldPlanes(ProfileJson::ReadObject(player.profile, "GameEtc")).Contains(planeCode))
            Fail(GameCode::kDataError, "plane " + planeCode + " was never sold");
        // A plane without a second price is bought back at its normal one.
        if (info.SecBuyCost.CostType.empty())
            return info.Cost;
        return info.SecBuyCost;
    default:
        Fail(GameCode::kDataError, "unknown kind of purchase " + std::to_string(flag));
    }
}

void PurchasePlane(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    const auto flag = call.Int32Arg(1);
    const auto info = OpenPlane(planeCode);
    // Refusing an owned plane before the payment keeps a repeated request from paying twice and
    // the list from holding the code twice.
    if (OwnedPlanes::Owns(call.Player(), planeCode))
        Fail(GameCode::kPlaneAlreadyOwn, "plane " + planeCode + " is owned already");
    // The price has to be worked out before the wallet is touched, because the checks of the
    // purchase kind run inside this call.
    const ResCost price = PurchasePrice(planeCode, *info, flag, call.Player(), call.Server().Clock().NowSeconds());
    ServerWallet(call).Pay({price}, true);
    engine::ValueList planes = ProfileJson::ReadList(call.Player().profile, "OwnerPlanes");
    planes.Add(planeCode);
    ProfileJson::Write(call, "OwnerPlanes", std::move(planes));
    call.Reply().Set("PlaneCode", planeCode);
}

void SellPlane(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    OwnedPlanes::Require(call.Player(), planeCode);
    engine::ValueList planes = ProfileJson::ReadList(call.Player().profile, "OwnerPlanes");
    // The null test must come first, since ownership comes from the profile and says nothing about
    // the catalogue. A sale price of zero or less marks a plane that cannot be sold.
    if (info == nullptr || info->SellGold <= 0)
        Fail(GameCode::kDataError, "plane " + planeCode + " cannot be sold");
    // With two planes one may go; with one the sale is refused, so selling never leaves the player
    // without a plane.
    if (planes.Count() <= 1)
        Fail(GameCode::kDataError, "the last plane cannot be sold");
    // Removes the first matching entry and stops there, since removing shifts the later entries
    // down by one.
    for (std::size_t i = 0; i < planes.Count(); ++i) {
        if (planes[i].ToString() == planeCode) {
            planes.RemoveAt(i);
            break;
        }
    }
    ProfileJson::Write(call, "OwnerPlanes", std::move(planes));
    ServerWallet(call).Add({"gold", info->SellGold});
    // The record of sold planes lets the player buy one back at its second price.
    engine::ValueDict etc = ProfileJson::ReadObject(call.Player().profile, "GameEtc");
    engine::ValueDict sold = SoldPlanes(etc);
    // Only the presence of the key is tested when a plane is bought back, so selling the same
    // plane again just sets the same entry.
    sold.Set(planeCode, 1);
    // SoldPlanes returns its dictionary by value, so the changed one has to be put back into the
    // record. The rest of "GameEtc" is written back with it.
    etc.Set("sellPlane", engine::Value(std::make_shared<engine::ValueDict>(std::move(sold))));
    ProfileJson::Write(call, "GameEtc", std::move(etc));
}

void UpgradePlaneLevel(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    const std::string& payWith = call.TextArg(1);
    // Checked first, because the payment below treats everything other than "gold" as "CJJB".
    if (payWith != "gold" && payWith != "CJJB")
        Fail(GameCode::kDataError, "a level-up is paid in gold or super gold, not " + payWith);
    OwnedPlanes::Require(call.Player(), planeCode);
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    engine::ValueDict levels = ProfileJson::ReadObject(call.Player().profile, "PlaneLevel");
    const engine::Value* stored = levels.Find(planeCode);
    // A plane without a stored level is at level 1, and a stored 0 or negative number is raised to
    // 1.
    const std::int32_t level = std::max(stored != nullptr ? stored->ToInt32() : 1, 1);
    if (level >= upgrades->GetPlaneMaxLevel(planeCode))
        Fail(GameCode::kDataError, "plane " + planeCode + " is at its highest level");
    engine::ValueDict blueprints = ProfileJson::ReadObject(call.Player().profile, "Blueprint");
    const engine::Value* heldValue = blueprints.Find(planeCode);
    const std::int32_t held = heldValue != nullptr ? heldValue->ToInt32() : 0;
    // Blueprints, gold and experience are all looked up by the level being left: going from 3 to 4
    // uses the values for level 3.
    const std::int32_t needed = upgrades->GetUpgradeBlueprint(planeCode, level);
    // Blueprints are needed whichever currency pays, and a shortage is refused before the wallet
    // is charged.
    if (held < needed)
        Fail(ServerWallet::kNotEnough, "plane " + planeCode + " lacks blueprints for its next level");
    ServerWallet wallet(call);
    if (payWith == "gold")
        wallet.Pay({{"gold", upgrades->GetUpragdeGold(planeCode, level)}}, true);
    else
        wallet.Pay({{"CJJB", 1}}, false);
    // Cannot go below zero after the check above: 12 held and 5 needed leaves 7.
    blueprints.Set(planeCode, held - needed);
    ProfileJson::Write(call, "Blueprint", std::move(blueprints));
    levels.Set(planeCode, level + 1);
    ProfileJson::Write(call, "PlaneLevel", std::move(levels));
    // Still uses the old level, although the raised one is already stored.
    PlayerExp::Add(call, upgrades->GetUpragdeExp(planeCode, level));
}

// Each object ties a method name to its handler when it is constructed at program start, so a new
// handler needs an entry here too.
const GameMethod kPurchasePlane("PlaneLogic:PurchasePlane", &PurchasePlane);
const GameMethod kSellPlane("PlaneLogic:SellPlane", &SellPlane);
const GameMethod kUpgradePlaneLevel("PlaneLogic:UpgradePlaneLevel", &UpgradePlaneLevel);

} // namespace
} // namespace Zarn::Services
