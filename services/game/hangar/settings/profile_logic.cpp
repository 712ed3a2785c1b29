// "ProfileLogic:ChangeAlias": the player's new display name. The name is checked as the naming
// page checks it (trimmed, not empty, no line breaks, no filtered word, not longer than the
// table's limit, not the current name); the first naming in the hangar guide and the first
// rename are free, later renames cost the table's price in diamonds.
#include "services/core/player_text.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/server_text.h"
#include "services/game/store/server_wallet.h"
#include "services/game/tutorial/tutorial_stages.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/utf16.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

#include <memory>
#include <string>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNameInvalid = -50201;
constexpr std::int32_t kNameSensitive = -50202;
constexpr std::int32_t kNameNotChanged = -50203;

bool IsFirstNaming(const PlayerRecord& player) {
    const engine::Value* stages = player.profile.Find("TutorialStage");
    const auto parsed = stages != nullptr && stages->Is<std::string>()
                            ? engine::Json::TryParse(stages->Get<std::string>())
                            : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* stage = dict ? dict->Find("ChangeName") : nullptr;
    return stage == nullptr || stage->ToInt32() != 1;
}

std::int32_t RenameCount(const PlayerRecord& player) {
    const engine::Value* data = player.profile.Find("UserAliasData");
    const auto parsed =
        data != nullptr && data->Is<std::string>() ? engine::Json::TryParse(data->Get<std::string>()) : std::nullopt;
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* changed = dict ? dict->Find("changed") : nullptr;
    return changed != nullptr && changed->IsNumber() ? changed->ToInt32() : 0;
}

void ChangeAlias(GameCall& call) {
    const std::string alias = ServerText::Trim(call.TextArg(0));
    PlayerRecord& player = call.Player();
    const auto misc = CfgDataCollection::GetMiscCfgData();
    if (!PlayerText::IsName(alias) ||
        engine::Utf16::Length(alias) > static_cast<std::size_t>(misc->UserAliasCharacterLimit()))
        Fail(kNameInvalid, "ChangeAlias: the name shows nothing, holds a control or format character or is too long");
    if (ServerText::HoldsFilteredWord(alias))
        Fail(kNameSensitive, "ChangeAlias: the name holds a filtered word");
    if (alias == player.profile.At("UserAlias").ToString())
        Fail(kNameNotChanged, "ChangeAlias: the name is the current one");

    if (!IsFirstNaming(player)) {
        const std::int32_t renames = RenameCount(player);
        if (renames >= 1)
            ServerWallet(call).Pay({ResCost("diamond", misc->ChangeNameDiamond())}, false);
        auto data = std::make_shared<engine::ValueDict>();
        data->Set("changed", renames + 1);
        call.SetProfile("UserAliasData", engine::Json::Write(engine::Value(data)));
    } else {
        // The hangar guide's naming: the guide holds back its own report of the stage.
        TutorialStages::Complete(call, TutorialStage::ChangeName);
    }
    call.SetProfile("UserAlias", alias);
}

const GameMethod kChangeAlias("ProfileLogic:ChangeAlias", &ChangeAlias);

} // namespace
} // namespace Zarn::Services
