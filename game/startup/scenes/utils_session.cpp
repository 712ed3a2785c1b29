/*
 * Ends a player's session and moves between scenes. SwitchAccount forgets who the player is and
 * then goes through Logout, which closes the online services, empties the per-player data and
 * finishes by loading the login scene. LoadLevel goes the other way, into a level, by leaving its
 * name for the Level3 scene to pick up.
 */
#include "game/core/utils/utils.h"
#include "game/missions/tasks/achievement_profile.h"

#include "engine/relay/relay_client.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "game/battle/field/level3.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/core/time/invoker.h"
#include "game/core/time/time_ex.h"
#include "game/data/config/game_config.h"
#include "game/data/local/sg_data.h"
#include "game/data/local/temp_data.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/kv_rep_lite.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/account/account_login_type_mgr.h"
#include "game/net/account/identifys.h"
#include "game/net/account/official_account_remeber.h"
#include "game/net/online_time_checker_mgr.h"
#include "game/platform/debug/rich_debug.h"
#include "game/platform/sdk/channel_sdk_binding.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/realtime/realtime_mgr.h"
#include "game/realtime/zarn_signature_factory.h"
#include "game/social/chat/chat_room_msg_mgr.h"
#include "game/social/chat/im_mgr.h"
#include "game/startup/scenes/app_settings.h"
#include "game/startup/scenes/level_manager.h"
#include "game/ui/pages/i18n/language_manager.h"

// Logging out, switching accounts and the scene loads of the session: they close or reach every
// per-player service, so they live with the scenes rather than in the core library.
namespace Zarn {

// Tears the session down in place, so whatever holds data of one player needs its clearing step
// here, or the next player would meet it. Most services are asked with Exist() first, as a session
// may end before they were made. The stored user id and login type are not cleared here;
// SwitchAccount does that.
void Utils::Logout() {
    RichDebug::Debug::Log("Logout", engine::Color::Red());
    AppSettings::AutoRotateScreen();
    if (Realtime::RealtimeMgr::Exist())
        Realtime::RealtimeMgr::Inst()->LogOut();
    if (Realtime::IMMgr::Exist())
        Realtime::IMMgr::Inst()->Logout();
    if (Realtime::OnlineStateMgr::Exist())
        Realtime::OnlineStateMgr::Inst()->Clear();
    if (Realtime::ChatRoomMsgMgr::Exist())
        Realtime::ChatRoomMsgMgr::Inst()->Clear();
    Realtime::SignatureFactoryMgr::Logout();
    Invoker::Clear();
    SGData::ClearAll();
    TempData::Clear();
    if (KVRepLite::Exist())
        KVRepLite::Inst()->Clear();
    AchievementProfile::UnloadAchievementCache();
    if (LanguageManager* languages = LanguageManager::Inst())
        languages->LoadLanguage();
    UserProfile::Inst().Reset();
    CfgDataCollection::UnloadAll();
    if (GameRoomMgr::Exist())
        GameRoomMgr::Inst()->Reset();
    // Only these two platforms sign in through the channel SDK binding that is logged out here.
    if (const Platform platform = GameConfig::GetPlatform();
        platform == Platform::China || platform == Platform::Official)
        ChannelSdkBinding::Logout();
    // A desktop has no share kit, so there are no Facebook, WeChat or QQ grants to cancel.
    if (engine::RelayClient::IsConnected())
        engine::RelayClient::Disconnect();
    if (OnlineTimeCheckerMgr::Exist())
        OnlineTimeCheckerMgr::Inst()->SelfDestroy();
    engine::Tweens::Clear();
    // Stays last, so that the login scene is requested only after the old player's data is gone.
    LevelManager::LoadToLevel1();
}

// True only for a guest with no binding on record, on one of the listed platforms. Two records are
// asked: the one kept under the hashed user id and the one in the player's profile; either is
// enough to answer no.
bool Utils::NeedBindAccount() {
    // Without a user id there is no hash to look up, and the decision passes to the checks below.
    if (const auto hash = Identifys::UserIdMd5(); hash && AccountLoginTypeMgr::IsAccoutBinded(*hash))
        return false;
    if (AccountLoginTypeMgr::GetLoginType() != AccountLoginType::Guest)
        return false;
    if (ProfileMgr::GameEtcProfile()->HasBindAccount())
        return false;
    switch (GameConfig::GetPlatform()) {
    case Platform::Official:
    case Platform::AppStore:
    case Platform::GooglePlay:
    case Platform::Amazon:
        return true;
    // Any other platform, China included, never asks a guest to bind.
    default:
        return false;
    }
}

void Utils::SwitchAccount() {
    RichDebug::Debug::Log("SwitchAccount", engine::Color::Red());
    // These three go before Logout because it ends by loading the login scene, which would
    // otherwise start with the old identity still stored.
    Identifys::SetUserId(std::nullopt);
    OfficialAccountRemeber::Clear();
    AccountLoginTypeMgr::Clear();
    Logout();
}

void Utils::LoadLevel(const std::string& levelName) {
    // Time is resumed first, so a pause in the scene being left does not carry over into the
    // level.
    TimeEx::ResumeTime();
    // The scene loaded is always "Level3"; the level's own name travels in this static, which
    // therefore has to be set before the load.
    Level3::NextLevel = levelName;
    engine::SceneManager::LoadScene("Level3", engine::LoadSceneMode::Single);
}

void Utils::LoadToLevel1() {
    LevelManager::LoadToLevel1();
}

} // namespace Zarn
