// Blueprint props turned into a plane's blueprints. A card of the plane's category gives one
// blueprint each, as many as the next level still lacks and the stock allows; a scroll of the
// category, or the random scroll of any, is used one at a time and makes up the next level's
// blueprints at once.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"

#include <algorithm>
#include <string_view>

namespace Zarn::Services {
namespace {

constexpr std::string_view kCardPrefix = "LTZHK_";
constexpr std::string_view kScrollPrefix = "LTJZ_";
constexpr std::string_view kRandomScroll = "LTJZ_RY";

struct Exchange {
    std::string planeCode;
    std::int32_t held = 0;
    std::int32_t lacking = 0;
};

/// The plane's blueprints and what its next level lacks, after checking that the prop fits it.
Exchange Prepare(GameCall& call, const std::string& propId, std::string_view prefix, const std::string& planeCode) {
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const auto info = catalogue->GetPlaneEtcInfo(planeCode);
    if (info == nullptr || !info->IsOpen)
        Fail(GameCode::kGoodsNotExist, "no plane " + planeCode);
    const bool anyCategory = propId == kRandomScroll;
    const std::string category(PlaneCategoryName(catalogue->GetPlaneCategory(planeCode)));
    if (!propId.starts_with(prefix) || (!anyCategory && propId.substr(prefix.size()) != category))
        Fail(GameCode::kDataError, propId + " is no prop for plane " + planeCode);
    const engine::ValueDict levels = ProfileJson::ReadObject(call.Player().profile, "PlaneLevel");
    const engine::Value* stored = levels.Find(planeCode);
    const std::int32_t level = std::max(stored != nullptr ? stored->TryToInt32().value_or(1) : 1, 1);
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    if (level >= upgrades->GetPlaneMaxLevel(planeCode))
        Fail(GameCode::kDataError, "plane " + planeCode + " is at its highest level");
    const engine::ValueDict blueprints = ProfileJson::ReadObject(call.Player().profile, "Blueprint");
    const engine::Value* held = blueprints.Find(planeCode);
    Exchange exchange{planeCode, held != nullptr ? held->TryToInt32().value_or(0) : 0, 0};
    exchange.lacking = upgrades->GetUpgradeBlueprint(planeCode, level) - exchange.held;
    if (exchange.lacking <= 0)
        Fail(GameCode::kDataError, "plane " + planeCode + " has the blueprints for its next level");
    return exchange;
}

void Give(GameCall& call, const Exchange& exchange, std::int32_t amount) {
    engine::ValueDict blueprints = ProfileJson::ReadObject(call.Player().profile, "Blueprint");
    blueprints.Set(exchange.planeCode, exchange.held + amount);
    ProfileJson::Write(call, "Blueprint", std::move(blueprints));
}

void UseBpRedeemCard(GameCall& call) {
    const std::string& propId = call.TextArg(0);
    const Exchange exchange = Prepare(call, propId, kCardPrefix, call.TextArg(1));
    ServerWallet wallet(call);
    const std::int32_t used = std::min(exchange.lacking, wallet.GetResAmount(propId));
    if (used <= 0)
        Fail(ServerWallet::kNotEnough, "no " + propId + " is held");
    wallet.Pay({{propId, used}}, false);
    Give(call, exchange, used);
}

void UseBpRedeemScroll(GameCall& call) {
    const std::string& propId = call.TextArg(0);
    const Exchange exchange = Prepare(call, propId, kScrollPrefix, call.TextArg(1));
    ServerWallet(call).Pay({{propId, 1}}, false);
    Give(call, exchange, exchange.lacking);
}

const GameMethod kUseBpRedeemCard("PlaneLogic:UseBpRedeemCard", &UseBpRedeemCard);
const GameMethod kUseBpRedeemScroll("PlaneLogic:UseBpRedeemScroll", &UseBpRedeemScroll);

} // namespace
} // namespace Zarn::Services
