#include "services/game/store/server_wallet.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/catalogue/res_id.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"
#include "services/game/missions/progress_feed.h"
#include "services/game/player_exp.h"
#include "services/game/profile_json.h"
#include "services/game/teams/team_store.h"
#include "services/game/world/territory/territory_store.h"
#include "services/server_context.h"

#include <algorithm>
#include <random>

namespace Zarn::Services {
namespace {

constexpr std::string_view kGold = "gold";
constexpr std::string_view kDiamond = "diamond";
constexpr std::string_view kChestKey = "CKey";
constexpr std::string_view kTeamMoney = "moneyT";
constexpr std::string_view kBlueprintCard = "LTZHK_";

/// The team of the caller, whose money "moneyT" is; 0 outside a team.
std::int64_t TeamOf(GameCall& call) {
    const auto member = TeamStore(call.Server().Database()).MemberOf(call.Player().playerId);
    return member ? member->teamId : 0;
}

/// The profile key that holds an id other than gold and diamonds.
const char* HoldingKey(std::string_view resId) {
    switch (ResHelper::GetCostCategory(resId)) {
    case CostCategory::Parts:
    case CostCategory::Chip:
    case CostCategory::MysteriousMat:
        return "RawMat";
    case CostCategory::PrototypeModules:
        return "Parts";
    default:
        return "MiscRes";
    }
}

std::int32_t ReadAmount(const engine::Value* value) {
    if (value == nullptr)
        return 0;
    if (const auto number = value->TryToInt32())
        return std::max(*number, 0);
    return 0;
}

} // namespace

std::int32_t ServerWallet::GetResAmount(std::string_view resId) const {
    const engine::ValueDict& profile = _call.Player().profile;
    // Chest keys are counted in the chest slots' record ("kc"), where the client reads them.
    if (resId == kChestKey)
        return ReadAmount(ProfileJson::ReadObject(profile, "BattleChest").Find("kc"));
    if (resId == kGold)
        return ReadAmount(profile.Find("Gold"));
    if (resId == kDiamond)
        return ReadAmount(profile.Find("Diamond"));
    // Team money belongs to the team, kept with its part in the territory war.
    if (resId == kTeamMoney) {
        const std::int64_t team = TeamOf(_call);
        const std::int64_t money = team > 0 ? TerritoryStore(_call.Server().Database()).Team(team).money : 0;
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(money, 0, INT32_MAX));
    }
    const engine::ValueDict holding = ProfileJson::ReadObject(profile, HoldingKey(resId));
    return ReadAmount(holding.Find(std::string(resId)));
}

bool ServerWallet::CanPay(const std::vector<ResCost>& costs, bool coverWithDiamonds) const {
    return ResHelper::IsResEnough(costs, coverWithDiamonds, *this);
}

std::int32_t ServerWallet::Pay(const std::vector<ResCost>& costs, bool coverWithDiamonds) {
    for (const ResCost& cost : costs)
        if (cost.CostValue < 0)
            Fail(kNotEnough, "a price below zero");
    if (!CanPay(costs, coverWithDiamonds))
        Fail(kNotEnough, "the price cannot be paid");
    std::int32_t coveredDiamonds = 0;
    const std::vector<ResCost> missing = ResHelper::MissingCost(costs, coveredDiamonds, *this);
    std::int32_t boughtWithDiamonds = 0;
    for (const ResCost& shortfall : missing)
        if (shortfall.CostType != kDiamond)
            boughtWithDiamonds += ResHelper::CalDiamondForMissing(shortfall.CostType, shortfall.CostValue);
    // What is held is taken first; the diamond entries of the list and the bought shortfall come
    // off the diamonds at the end, so that an entry never pays for another with the same id twice.
    std::int64_t diamondsOwed = boughtWithDiamonds;
    for (const ResCost& cost : costs) {
        if (cost.CostType == kDiamond) {
            diamondsOwed += cost.CostValue;
            continue;
        }
        const std::int32_t held = GetResAmount(cost.CostType);
        SetAmount(cost.CostType, held - std::min(held, cost.CostValue));
        ProgressFeed::Spent(_call, cost.CostType, std::min(held, cost.CostValue));
    }
    if (diamondsOwed > 0) {
        SetAmount(std::string(kDiamond), GetResAmount(kDiamond) - static_cast<std::int32_t>(diamondsOwed));
        ProgressFeed::Spent(_call, std::string(kDiamond), static_cast<std::int32_t>(diamondsOwed));
    }
    return boughtWithDiamonds;
}

void ServerWallet::Add(const ResCost& gain) {
    if (gain.CostValue < 1 || gain.CostType.empty())
        return;
    // A blueprint prop whose stock has reached the limit of the player's level takes no more: the
    // gain turns into what the client's stock-full question offers (`AddOverStock`). A stock below
    // the limit takes a gain whole, and shows what it holds past the limit; a level that sets no
    // limit for the prop (0) stocks it freely.
    const auto props = CfgDataCollection::GetTextCfg<BpPropMiscCfgData>();
    if (props != nullptr && props->IsBpProp(gain.CostType)) {
        const std::int32_t limit = props->GetLimitAmount(gain.CostType, PlayerExp::Level(_call.Player()));
        if (limit > 0 && GetResAmount(gain.CostType) >= limit) {
            AddOverStock(gain.CostType, gain.CostValue);
            return;
        }
    }
    const std::int64_t sum = static_cast<std::int64_t>(GetResAmount(gain.CostType)) + gain.CostValue;
    SetAmount(gain.CostType, static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX)));
}

void ServerWallet::AddOverStock(const std::string& propId, std::int32_t amount) {
    if (amount < 1)
        return;
    // A blueprint card becomes as many blueprints of a plane of its class, drawn at random.
    if (propId.starts_with(kBlueprintCard)) {
        const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
        const PlaneCategory category = ResId::GetRelatedPlaneCategory(propId);
        std::vector<std::string> planes;
        for (const std::string& code : catalogue->PlaneIDs()) {
            const auto info = catalogue->GetPlaneEtcInfo(code);
            if (info != nullptr && info->IsOpen && catalogue->GetPlaneCategory(code) == category)
                planes.push_back(code);
        }
        if (!planes.empty()) {
            static thread_local std::mt19937 random{std::random_device{}()};
            const std::string& plane = planes[std::uniform_int_distribution<std::size_t>(0, planes.size() - 1)(random)];
            engine::ValueDict blueprints = ProfileJson::ReadObject(_call.Player().profile, "Blueprint");
            const std::int64_t sum = static_cast<std::int64_t>(ReadAmount(blueprints.Find(plane))) + amount;
            blueprints.Set(plane, static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX)));
            ProfileJson::Write(_call, "Blueprint", std::move(blueprints));
            return;
        }
    }
    // A scroll or super gold, or a card of a class with no plane, is paid in gold at its value.
    const std::int64_t value = static_cast<std::int64_t>(amount) *
                               CfgDataCollection::GetTextCfg<BpPropMiscCfgData>()->GetExchangeGoldAmount(propId);
    Add(ResCost(std::string(kGold), static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX))));
}

void ServerWallet::SetAmount(const std::string& resId, std::int32_t amount) {
    if (resId == kGold) {
        _call.SetProfile("Gold", amount);
        return;
    }
    if (resId == kDiamond) {
        _call.SetProfile("Diamond", amount);
        return;
    }
    if (resId == kTeamMoney) {
        const std::int64_t team = TeamOf(_call);
        if (team <= 0)
            return;
        TerritoryStore store(_call.Server().Database());
        TerritoryTeam funds = store.Team(team);
        funds.money = amount;
        store.Save(funds);
        return;
    }
    if (resId == kChestKey) {
        engine::ValueDict chests = ProfileJson::ReadObject(_call.Player().profile, "BattleChest");
        chests.Set("kc", amount);
        ProfileJson::Write(_call, "BattleChest", std::move(chests));
        return;
    }
    const char* key = HoldingKey(resId);
    engine::ValueDict holding = ProfileJson::ReadObject(_call.Player().profile, key);
    holding.Set(resId, amount);
    ProfileJson::Write(_call, key, std::move(holding));
}

} // namespace Zarn::Services
