// "ProfileLogic:ChangeAlias": the player's new display name. The name is checked as the naming
// page checks it (trimmed, not empty, no line breaks, no filtered word, not longer than the
// table's limit, not the current name); the first naming in the hangar guide and the first
// rename are free, later renames cost the table's price in diamonds.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/store/server_wallet.h"

#include "engine/assets/bundle.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/utf16.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/ui/pages/i18n/filter_word_manager.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNameInvalid = -50201;
constexpr std::int32_t kNameSensitive = -50202;
constexpr std::int32_t kNameNotChanged = -50203;

/// The word list the client ships, read once from the packed content's bundle.
void LoadWordFilter() {
    static std::once_flag loaded;
    std::call_once(loaded, [] {
        const char* content = std::getenv("CLOUDWING_CONTENT_DIR");
        std::error_code error;
        const std::filesystem::path root(content ? content : ".");
        for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
            const auto path = entry.path() / FilterWordManager::kBundleName;
            if (!std::filesystem::is_regular_file(path, error))
                continue;
            const auto bundle = engine::Bundle::Open(path.string());
            const auto bytes =
                bundle ? bundle->Read(std::string(FilterWordManager::kAssetName) + ".json") : std::nullopt;
            if (bytes) {
                FilterWordManager::Build(std::string(bytes->begin(), bytes->end()));
                return;
            }
        }
    });
}

std::string Trim(const std::string& text) {
    constexpr const char* kBlanks = " \t\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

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
    const std::string alias = Trim(call.TextArg(0));
    PlayerRecord& player = call.Player();
    const auto misc = CfgDataCollection::GetMiscCfgData();
    if (alias.empty() || alias.find_first_of("\r\n") != std::string::npos ||
        engine::Utf16::Length(alias) > static_cast<std::size_t>(misc->UserAliasCharacterLimit()))
        Fail(kNameInvalid, "ChangeAlias: the name is empty, has a line break or is too long");
    LoadWordFilter();
    bool filtered = false;
    FilterWordManager::Filter(alias, filtered);
    if (filtered)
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
    }
    call.SetProfile("UserAlias", alias);
}

const GameMethod kChangeAlias("ProfileLogic:ChangeAlias", &ChangeAlias);

} // namespace
} // namespace Zarn::Services
