#include "game/data/profiles/user_profile.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/reflect/type_info.h"
#include "game/core/data/tag_utils.h"
#include "game/core/time/time_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/profiles/game_watchdog.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/property_import.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/script/script_env_manager.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Zarn {

UserProfile& UserProfile::Inst() {
    return Singleton<UserProfile>::Inst();
}
namespace {

// The places of the profile's own properties; routed keys name theirs when they register.
constexpr std::array<std::pair<std::string_view, std::int32_t>, 3> kImportPriorities{{
    {"id", UserProfile::kImportFirst},
    {"Zoom", UserProfile::kImportZone},
    {"LuaDebug", UserProfile::kImportLast},
}};

} // namespace

std::int32_t UserProfile::ImportPriority(std::string_view key) {
    for (const auto& [name, priority] : kImportPriorities) {
        if (name == key)
            return priority;
    }
    return UserProfileRoutes::Weight(key);
}

std::vector<UserProfile::WeightedKey> UserProfile::ImportPlaces() {
    std::vector<WeightedKey> keys;
    for (const auto& [name, priority] : kImportPriorities)
        keys.push_back(WeightedKey{std::string(name), priority});
    for (const UserProfileRoutes::Entry& route : UserProfileRoutes::All())
        keys.push_back(WeightedKey{route.key, route.weight});
    return keys;
}

std::vector<std::string> UserProfile::ImportOrderClashes(std::span<const WeightedKey> keys) {
    std::vector<std::string> clashes;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (keys[j].key == keys[i].key) {
                clashes.push_back("\"" + keys[i].key + "\" is registered twice");
                break;
            }
            if (keys[i].weight != kImportAmongOthers && keys[j].weight == keys[i].weight) {
                clashes.push_back("\"" + keys[i].key + "\" claims the place of \"" + keys[j].key + "\" (" +
                                  std::to_string(keys[i].weight) + ")");
                break;
            }
        }
    }
    return clashes;
}

bool UserProfile::IsImportKey(std::string_view key) {
    return UserProfileRoutes::Find(key) != nullptr ||
           PropertyImport::FindSetter(engine::Reflection::Of<UserProfile>(), key) != nullptr;
}

std::vector<std::string> UserProfile::ImportKeys(const engine::ValueDict& reply) {
    // Priority first, then the reply's own order among equals.
    std::vector<std::pair<std::int32_t, std::size_t>> order;
    std::vector<std::string> keys;
    for (const auto& [key, value] : reply) {
        if (!IsImportKey(key))
            continue;
        order.emplace_back(-ImportPriority(key), keys.size());
        keys.push_back(key);
    }
    std::sort(order.begin(), order.end());
    std::vector<std::string> sorted;
    for (const auto& [priority, index] : order)
        sorted.push_back(std::move(keys[index]));
    return sorted;
}

void UserProfile::ImportKey(std::string_view key, const engine::Value& value) {
    if (const UserProfileRoutes::Route route = UserProfileRoutes::Find(key)) {
        route(value);
        return;
    }
    PropertyImport::Write(this, engine::Reflection::Of<UserProfile>(), key, value);
}

void UserProfile::SetId(std::int32_t value) {
    _id = value;
}
bool UserProfile::IsMe(std::int32_t playerId) const {
    return playerId == _id;
}
std::string UserProfile::PlayerTag() const {
    return TagUtils::Encode(_id, kPlayerTagLength);
}

void UserProfile::SetGameCenterId(std::string value) {
    _gameCenterId = std::move(value);
}
void UserProfile::SetGooglePlayId(std::string value) {
    _googlePlayId = std::move(value);
}
void UserProfile::SetAmazonId(std::string value) {
    _amazonId = std::move(value);
}
std::string UserProfile::SocialUserId() const {
    switch (GameConfig::GetPlatform()) {
    case Platform::GooglePlay:
        return _googlePlayId;
    case Platform::AppStore:
        return _gameCenterId;
    case Platform::Amazon:
        return _amazonId;
    default:
        return {};
    }
}
void UserProfile::SetUserAlias(std::string value) {
    _userAlias = std::move(value);
}
void UserProfile::SetUserAvatar(std::string value) {
    _userAvatar = std::move(value);
}

void UserProfile::SetLevel(std::int32_t value) {
    // -1 is "no level yet": the first level of a login is no rise.
    if (_level > 0 && _level < value)
        GameWatchdog::PutEvent_PlayerUpgrade(value);
    _level = value;
}

void UserProfile::SetExpProgress(float value) {
    _expProgress = value;
}
void UserProfile::SetGold(std::int32_t value) {
    _gold = std::max(value, 0);
}
void UserProfile::SetDiamond(std::int32_t value) {
    _diamond = std::max(value, 0);
}
void UserProfile::SetCreditDiamond(std::int32_t value) {
    _creditDiamond = value;
}
void UserProfile::SetTeamId(std::int32_t value) {
    _teamId = value;
}
void UserProfile::SetADShow(std::int32_t value) {
    _adShow = value;
}
void UserProfile::SetLinked(std::int32_t value) {
    _linked = value;
}
void UserProfile::SetSharedPlane(std::int32_t value) {
    _sharedPlane = value;
}

void UserProfile::SetZoom(double value) {
    _timeZone = value;
    if (TimeManager* clock = TimeManager::Inst())
        clock->RefreshAfterTimeZoneUpdated();
}

void UserProfile::SetCreateAt(std::string value) {
    _createAt = std::move(value);
}

void UserProfile::KeepOwnAvatar(std::string value) {
    _ownAvatar = std::move(value);
}

void UserProfile::SetHostName(std::string value) {
    _hostName = std::move(value);
}
void UserProfile::SetChampionsLeaguehHonour(std::string value) {
    _championsLeaguehHonour = std::move(value);
}
void UserProfile::SetChampionsLeaguehRwd(std::string value) {
    _championsLeaguehRwd = std::move(value);
}
void UserProfile::SetWV6Url(std::string value) {
    _wv6Url = std::move(value);
}
void UserProfile::Set_sn(std::int64_t value) {
    _serial = value;
}

void UserProfile::SetLuaDebug(std::string value) {
    // The chunk comes as {"script": text, "sign": the hex signature of the text under the build's
    // script key}, as a realtime "ExecLua" push does; the script environment runs it as "chunk"
    // only when the signature verifies, and logs the drop otherwise.
    const std::optional<engine::Value> parsed = engine::Json::TryParse(value);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* script = dict ? dict->Find("script") : nullptr;
    if (script == nullptr || !script->Is<std::string>()) {
        engine::Log::Warning("LuaDebug dropped: no signed script (" + std::to_string(value.size()) + " bytes)");
        return;
    }
    const engine::Value* sign = dict->Find("sign");
    const std::string signature = sign != nullptr && sign->Is<std::string>() ? sign->Get<std::string>() : "";
    ScriptEnvManager::InstAC()->RunSignedChunk(script->Get<std::string>(), signature, "LuaDebug");
}

void UserProfile::Reset() {
    _level = -1;
    _exp = 0;
}

} // namespace Zarn
