/*
 * Keeps a list of player records and opens the profile tab on one of them. ShowPlayerInfo turns
 * the player's own id aside, then Show either reuses a recent record or sends a request, whose
 * reply runs through UpdatePlayerInfo to Import and from there to ShowPage. Import fills a record
 * by reflection, key by key, and stamps it with server time, which Show later measures its age
 * against. The host page waits in _fromPage between request and reply, so ShowPage relies on Show
 * having set it.
 */
#include "game/social/profile/player_profile_pool.h"

#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/property_import.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/client.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <array>
#include <string_view>

namespace Zarn {
namespace {

/// The summary's keys in the order they are written: "Exp" sets the level and the progress that
/// a later "ExpProgress" may correct.
constexpr std::array<std::string_view, 15> kImportOrder{
    "id",
    "UserAlias",
    "UserAvatar",
    "Vip",
    "Exp",
    "ExpProgress",
    "ChampionsLeaguehRwd",
    "BattleRecord",
    "OwnerPlanes",
    "MedalRecord",
    "HasSeasonManualPrivilege",
    "SznMan",
    "TeamId",
    "TeamAvatar",
    "TeamName",
};

// Without a time manager the clock reads 0, so a record stamped 0 counts as fresh until a real
// server time is available.
double ServerNow() {
    return TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : 0.0;
}

} // namespace

void PlayerProfilePool::Construct() {
    GetGameObject().SetName("PlayerProfilePool");
    // The object has to outlive scene loads, or the pooled records would be lost with the scene.
    engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void PlayerProfilePool::ShowPlayerInfo(std::int32_t id, const std::string& fromPage) {
    if (id == UserProfile::Inst().id()) {
        ZarnGUI::PageMgr::ShowPopPage(kOwnProfilePage);
        return;
    }
    Inst()->Show(id, fromPage);
}

void PlayerProfilePool::Show(std::int32_t id, const std::string& fromPage) {
    _fromPage = fromPage;
    const std::int32_t index = GetIndex(id);
    // A record stamped at 1000 is reused up to just before 1300; at 1300 the comparison fails and
    // the server is asked again.
    if (index >= 0 && ServerNow() < pools[index]->UpdateTime + UpdateInterval) {
        ShowPage(pools[index]);
        return;
    }
    // The reply arrives later, so the callback holds a reference it can test instead of a bare
    // this.
    const engine::Ref<PlayerProfilePool> self(this);
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest("GetPlayerInfo", {engine::Value(id)}),
                                         [self](const JsonRPCResult& reply) {
                                             const engine::Value* result = reply.TryGetValue("#result");
                                             if (self && result != nullptr && !result->IsNone())
                                                 self->UpdatePlayerInfo(*result);
                                         });
}

void PlayerProfilePool::UpdatePlayerInfo(const engine::Value& data) {
    if (const std::shared_ptr<PlayerProfile> profile = Import(data))
        ShowPage(profile);
}

std::shared_ptr<PlayerProfile> PlayerProfilePool::Import(const engine::Value& data) {
    const auto object = data.AsDict();
    const engine::Value* idValue = object ? object->Find("id") : nullptr;
    if (idValue == nullptr)
        return nullptr;
    const std::int32_t id = idValue->ToInt32();
    const std::int32_t index = GetIndex(id);
    // A known player's record is updated in place, so whoever already holds the shared pointer
    // sees the new values too.
    std::shared_ptr<PlayerProfile> profile = index >= 0 ? pools[index] : nullptr;
    if (!profile) {
        profile = std::make_shared<PlayerProfile>();
        pools.push_back(profile);
    }
    const engine::TypeInfo* type = engine::Reflection::Of<PlayerProfile>();
    try {
        for (std::string_view key : kImportOrder) {
            // A key the reply lacks is skipped and leaves the record's value as it was.
            if (const engine::Value* value = object->Find(key))
                PropertyImport::Write(profile.get(), type, key, *value);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "GetPlayerInfo");
        return nullptr;
    }
    // Stamped only after every key went through, so an import that throws does not renew the
    // record's age.
    profile->UpdateTime = ServerNow();
    return profile;
}

void PlayerProfilePool::ShowPage(const std::shared_ptr<PlayerProfile>& profile) {
    ZarnGUI::PageParam param;
    param.Set(kProfileParam, engine::Value(profile));
    if (ZarnGUI::AbstractPage* tab = ZarnGUI::PageMgr::ShowPopTabPage(_fromPage, kProfileTab, &param))
        tab->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
}

std::int32_t PlayerProfilePool::GetIndex(std::int32_t id) const {
    for (std::size_t i = 0; i < pools.size(); ++i) {
        if (pools[i]->id() == id)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

} // namespace Zarn
