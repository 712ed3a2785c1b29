#include "game/startup/scenes/level2.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/league/data/champions_league_profile.h"
#include "game/missions/battle/officer/gm_officer_profile.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/network_monitor.h"
#include "game/battle/net/room_plugin.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/core/scene/transform_helper.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/game_watchdog.h"
#include "game/data/profiles/profile_utils.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/mail/battle_report_handler.h"
#include "game/mail/mail_handler.h"
#include "game/net/server_state_checker.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/social/page/social_page.h"
#include "game/startup/scenes/level_manager.h"
#include "game/startup/scenes/loading_page.h"
#include "game/teams/search/team_search_result_mgr.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/marks/mark_mgr.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/map/map_mgr.h"
#include "game/world/territory/map/world_map_builder.h"

namespace Zarn {

void Level2::Construct() {
    engine::Log::Info("进入 Level2");
    if (UIParent)
        ZarnGUI::PageMgr::SetUIParent(UIParent.Get());
    RoomPlugin::OnCustomAuthenticationFailedEvent += {this, &Level2::OnCustomAuthenticationFailed};
    ServerStateChecker::Inst()->StartScheduleCheck();
}

void Level2::Release() {
    RoomPlugin::OnCustomAuthenticationFailedEvent -= {this, &Level2::OnCustomAuthenticationFailed};
    ZarnGUI::PageMgr::SetPathRecording(false);
}

void Level2::OnCustomAuthenticationFailed(const std::string& message) {
    ZarnGUI::DialogPage::Show("Tip", message, "", "Ok", {}, true, true);
}

void Level2::OnFirstFrame() {
    StartRoutine(Start());
}

engine::Routine Level2::Start() {
    TutorialUtils::GroupRoomState = 0;
    co_await engine::NextFrame{};
    engine::SceneManager::SetActiveScene(GetGameObject().GetScene());
    // The signed-in player's mail boxes, and the reports of battles fought since the last visit.
    MailHandler::Create();
    if (BattleReportHandler::Exist())
        BattleReportHandler::Inst()->SyncBattleReport();
    // The red dots of the signed-in player, before any page with a mark comes up.
    MarkMgr::Init();
    // One refresh of the profile that the server changed meanwhile: the one a push left owing,
    // or the one a battle whose result was still being settled asked for.
    if (GameWatchdog::SeekEvent_RequestUpdateUserProfile())
        SGData::Pop("WaitServerResponse", SGData::DataScope::Game);
    else if (SGData::PopBool("WaitServerResponse", false, SGData::DataScope::Game))
        ProfileUtils::RequestUpdateUserProfile();
    GetGameObject().AddComponent<NetworkMonitor>();
    // The champions cup's stakes and day, which a battle may have changed.
    ChampionsLeagueProfile::SyncStakeInfos({});
    // A hangar that starts asks the server for recommended teams afresh.
    TeamSearchResultMgr::Inst()->ResetLastTime();
    // An officer run of a past week or window, past its deferral, is reset before it is shown.
    ProfileMgr::Get<GM_ColSatoProfile>()->TryResetIfNeed();
    ProfileMgr::Get<GM_LtGenVictorProfile>()->TryResetIfNeed();
    ZarnGUI::PageMgr::SetPathRecording(true);
    if (SGData::HasKey("DirectEnterMapUI", SGData::DataScope::Game)) {
        // Back from a map battle the player lands on the map again; a league return waits its turn.
        ZarnGUI::PageMgr::ShowBasePage("MapUIPage");
        SGData::Pop("DirectEnterMapUI", SGData::DataScope::Game);
        // Back from a territory battle the world map opens over it, on the region fought for.
        if (SGData::HasKey("Mark_TerritoryMark", SGData::DataScope::Game))
            MapMgr::EnterMap();
    } else if (SGData::HasKey("DirectEnterChampionsLeague", SGData::DataScope::Game)) {
        ShowChampionsLeague();
    } else {
        ZarnGUI::PageMgr::ShowBasePage("MainPage");
    }
    // The sign-in scene's sky lies under all of its pages, and the hangar's 3D view under every
    // page root: it would hide the hall and the plane until the sign-in scene has unloaded.
    const engine::Scene login = engine::SceneManager::GetSceneByName(LevelManager::kLoginScene);
    if (login.IsValid() && login.IsLoaded())
        HideLoginSky(login);
    co_await engine::NextFrame{};
    if (auto* loading = engine::Object::FindObjectOfType<ZarnGUI::LoadingPage>()) {
        // The hangar's first page is up: the loading page's parts go at once, so that it never
        // shows through the hangar while its bar fills and the scene that holds it unloads. (The
        // page itself stays for the page manager to hide in turn.)
        engine::Transform& page = loading->GetGameObject().GetTransform();
        for (std::size_t i = 0; i < page.ChildCount(); ++i)
            page.GetChild(i).GetGameObject().SetActive(false);
        co_await loading->WaitForFilled(1.0f, 0.5f);
    }
    if (login.IsValid() && login.IsLoaded())
        engine::SceneManager::UnloadSceneAsync(login);
    const engine::Scene transition = engine::SceneManager::GetSceneByName(LevelManager::kTransitionScene);
    const bool fromBattle = transition.IsValid() && transition.IsLoaded();
    if (fromBattle)
        engine::SceneManager::UnloadSceneAsync(transition);
    // The world map is made once teams are open to the player, and kept out of sight until the
    // map is entered.
    if (GameFuncMgr::IsTeamOpened() && WorldMapBuilder::LoadWorldMap() &&
        !ZarnGUI::PageMgr::IsPageActive("TerritoryMapPage"))
        WorldMapBuilder::SetShown(false);
    if (fromBattle) {
        co_await engine::NextFrame{};
        co_await engine::WaitForEndOfFrame{};
    }
    RetainBattleGroup(fromBattle);
}

void Level2::ShowChampionsLeague() {
    const auto mode = static_cast<GameMode>(SGData::PopInt("DirectEnterChampionsLeague", 0, SGData::DataScope::Game));
    const std::int32_t index = mode == GameMode::League_Group ? 2 : mode == GameMode::League_Final ? 3 : 1;
    // The qualifying tab reopens the challenge while the player may fight on.
    if (mode == GameMode::League_Qualifying)
        SGData::Put("ChampionsFromBeBattle", engine::Value(true), SGData::DataScope::Game);
    const std::int32_t battleId = SGData::PopInt("ChampionsLeagueBattleId", 0, SGData::DataScope::Game);
    ZarnGUI::PageParam param;
    param.Set("index", engine::Value(index));
    param.Set("championsLeagueBattleId", engine::Value(battleId));
    ZarnGUI::PageMgr::ShowBasePage("ChampionsLeaguePage", &param);
}

void Level2::HideLoginSky(const engine::Scene& login) {
    for (const engine::Ref<engine::GameObject>& root : login.GetRootGameObjects()) {
        if (!root)
            continue;
        if (engine::Transform* sky = TransformHelper::FindChild(root->GetTransform(), kLoginSky))
            sky->GetGameObject().SetActive(false);
    }
}

void Level2::RetainBattleGroup(bool isFromBattle) {
    if (SGData::PopInt("GroupRetainFail", 0, SGData::DataScope::Game) == 1)
        ZarnGUI::DialogPage::Show(LanguageManager::GetValue("CannotFight"), LanguageManager::GetValue("ReputationMsg2"),
                                  "", "Ok", {}, true, true);
    if (Realtime::GroupMgr::Exist() && Realtime::GroupMgr::Inst()->CurrentGroup) {
        // The group tab, not the hangar's tutorials, has the player's attention now.
        TutorialUtils::GroupRoomState = -1;
        constexpr auto kGroupTab = static_cast<std::int32_t>(ZarnGUI::SocialPage::SocialSubPageTyp::GroupPage);
        ZarnGUI::PageMgr::ShowBasePage("SocialPage", ZarnGUI::PageParam::Hash("type", kGroupTab).get());
    } else if (isFromBattle && FightStatusDataMgr::IsGroupBattle()) {
        if (ZarnGUI::TipsMgr* tips = ZarnGUI::TipsMgr::Inst())
            tips->Create("GroupDismissed", engine::Color::Clear());
    }
    if (TutorialUtils::GroupRoomState == 0)
        TutorialUtils::GroupRoomState = 1;
}

} // namespace Zarn
