// The technology upgrade: one level of one position of a plane's tree, paid at the plane's price
// for that step, opened by the tree's prerequisites, and worth the step's player experience.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/planes/owned_planes.h"
#include "services/game/planes/server_plane_chars.h"
#include "services/game/player_exp.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"
#include "services/game/tutorial/tutorial_stages.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/attributes/tech_cfg_data.h"

#include <memory>

namespace Zarn::Services {
namespace {

std::int32_t LevelOf(const engine::ValueDict& positions, std::int32_t pos) {
    const engine::Value* level = positions.Find(std::to_string(pos));
    return level != nullptr ? level->TryToInt32().value_or(0) : 0;
}

/// Upgraded already, or a prerequisite is the position itself or is finished.
bool IsOpen(TechCfgData& tech, const engine::ValueDict& positions, std::int32_t pos) {
    if (LevelOf(positions, pos) > 0)
        return true;
    for (std::int32_t before : tech.GetPrePos(pos))
        if (before == pos || LevelOf(positions, before) >= tech.GetTechMaxLev(before))
            return true;
    return false;
}

void UpgradeTech(GameCall& call) {
    const std::string& planeCode = call.TextArg(0);
    const auto pos = call.Int32Arg(1);
    OwnedPlanes::Require(call.Player(), planeCode);
    const auto tech = CfgDataCollection::GetTechCfgData();
    if (pos < 1 || pos > tech->TotalTechNum())
        Fail(GameCode::kDataError, "no technology position " + std::to_string(pos));
    engine::ValueDict planes = ProfileJson::ReadObject(call.Player().profile, "OwnerTechnology");
    const engine::Value* stored = planes.Find(planeCode);
    const auto storedPositions = stored != nullptr ? stored->AsDict() : nullptr;
    engine::ValueDict positions = storedPositions ? *storedPositions : engine::ValueDict();
    const std::int32_t level = LevelOf(positions, pos);
    if (level >= tech->GetTechMaxLev(pos))
        Fail(GameCode::kDataError, "technology " + std::to_string(pos) + " is at its highest level");
    if (!IsOpen(*tech, positions, pos))
        Fail(GameCode::kFuncUnlock, "technology " + std::to_string(pos) + " is not open yet");
    const auto price = tech->GetTechPrice(planeCode, pos, level + 1);
    if (price == nullptr)
        Fail(GameCode::kDataError, "technology " + std::to_string(pos) + " has no price");
    ServerWallet(call).Pay(price->costList, true);
    positions.Set(std::to_string(pos), level + 1);
    planes.Set(planeCode, engine::Value(std::make_shared<engine::ValueDict>(std::move(positions))));
    ProfileJson::Write(call, "OwnerTechnology", std::move(planes));
    PlayerExp::Add(call, tech->GetTechExp(planeCode, pos, level + 1));
    ServerPlaneChars::ActivateExclusiveSlotIfReached(call, planeCode);
}

/// The same upgrade, sent while the tutorial's technology stage waits: it also completes that stage.
void UpgradeTechInTutorial(GameCall& call) {
    UpgradeTech(call);
    TutorialStages::Complete(call, TutorialStage::UpgradeTech);
}

const GameMethod kUpgradeTech("PlaneLogic:UpgradeTech", &UpgradeTech);
const GameMethod kUpgradeTechInTutorial("PlaneLogic:UpgradeTechInTutorial", &UpgradeTechInTutorial);

} // namespace
} // namespace Zarn::Services
