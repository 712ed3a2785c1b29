#include "game/battle/field/level3.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/device/preferences.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/audio/bgm_controller.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/core/time/time_ex.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/startup/scenes/app_settings.h"
#include "game/startup/scenes/level_manager.h"
#include "game/startup/scenes/loading_page.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_mgr.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zarn {

namespace {

constexpr float kBattleSceneShare = 0.2f;
// Above the battle scene's fade cover (its canvas sorts at 100, content/scenes/battle/Level4.xml).
constexpr int kOverBattleCover = 110;
constexpr float kTerritoryHold = 2.0f;
constexpr const char* kLoadingPage = "LoadingPage";
// The screen's sleep timeout: never, or as the system sets it.
constexpr int kNeverSleep = -1;
constexpr int kSystemSetting = -2;

GameMode RoomMode() {
    return GameRoomMgr::Exist() ? GameRoomMgr::Inst()->GetGameMode() : GameMode::Null;
}

bool TerrainFailed() {
    return BattlefieldMgr::Exist() && BattlefieldMgr::Inst()->TerrainLoadFailed();
}

} // namespace

void Level3::Construct() {
    engine::Log::Info("进入 Level3");
    if (!UIParent)
        return;
    ZarnGUI::PageMgr::SetUIParent(UIParent.Get());
    // The battle scene comes in under this one with its cover opaque until the mission starts;
    // the loading page with its bar and its word stays in front of that cover while it lasts,
    // rather than leave the player a black screen.
    if (auto* canvas = UIParent->GetGameObject().GetComponent<engine::Canvas>())
        canvas->sortingOrder = kOverBattleCover;
}

void Level3::OnFrame() {
    if (_addingFrameTime)
        _loadingProgress += engine::Time::DeltaTime();
    // Into a battle the bar shows this scene's own count; back to the hangar it runs by itself.
    if (NextLevel == kBattleScene)
        if (ZarnGUI::LoadingPage* page = _loadingPage.Get())
            page->SetLoadingProgressValue(std::min(_loadingProgress, 1.0f));
}

void Level3::OnFirstFrame() {
    // A battle keeps the screen awake and its orientation fixed; the hangar leaves both to the system.
    if (NextLevel == kBattleScene) {
        AppSettings::SetSleepTimeout(kNeverSleep);
        AppSettings::LockRotateScreen();
    } else {
        AppSettings::SetSleepTimeout(kSystemSetting);
        AppSettings::AutoRotateScreen();
    }
    if (NextLevel == kBattleScene && RoomMode() == GameMode::Territory) {
        ZarnGUI::PageMgr::ShowBasePage("TerritoryMaskPage");
        if (Logo)
            Logo->SetActive(false);
        _loadingPage = dynamic_cast<ZarnGUI::LoadingPage*>(ZarnGUI::PageMgr::ShowPopPage(kLoadingPage));
        if (ZarnGUI::LoadingPage* page = _loadingPage.Get())
            page->SetLoadingTip("");
        ZarnGUI::PageMgr::ShowPopPage("PopPage_TerritoryBattleLoading");
    } else {
        _loadingPage = dynamic_cast<ZarnGUI::LoadingPage*>(ZarnGUI::PageMgr::ShowBasePage(kLoadingPage));
    }
    if (ZarnGUI::LoadingPage* page = _loadingPage.Get())
        page->StopLoadProgress();
    engine::Tweens::KillAll();
    // The pop-ups over a territory battle's mask were shown just now: their fade-in, stopped at its
    // start, would leave them unseen, so they stand whole at once.
    if (NextLevel == kBattleScene && RoomMode() == GameMode::Territory)
        for (const char* name : {kLoadingPage, "PopPage_TerritoryBattleLoading"})
            if (ZarnGUI::AbstractPage* page = ZarnGUI::PageMgr::GetExistedPage(name))
                if (auto* group = page->GetGameObject().GetComponent<engine::CanvasGroup>())
                    group->SetAlpha(1.0f);
    TimeEx::ResumeTime();
    if (BGMController::Exist())
        BGMController::Inst()->FadeOut();
    if (NextLevel == kHangarScene) {
        if (GameRoomMgr::Exist())
            GameRoomMgr::Inst()->Reset();
        engine::RelayClient::Disconnect();
        StartRoutine(ReportOnlineStateWhenDisconnected());
        StartRoutine(DoFromBattlefieldToHangar());
    } else if (NextLevel == kBattleScene) {
        if (Realtime::OnlineStateMgr::Exist())
            Realtime::OnlineStateMgr::Inst()->ChangeOnlineState(
                static_cast<std::int32_t>(Realtime::OnlineState::Battle));
        StartRoutine(DoLoadBattlefield());
    }
}

engine::Routine Level3::ReportOnlineStateWhenDisconnected() {
    // The link closes over a few frames; a link that hangs on is not waited for long.
    for (int frame = 0; frame < 300 && engine::RelayClient::IsConnected(); ++frame)
        co_await engine::NextFrame{};
    if (Realtime::OnlineStateMgr::Exist())
        Realtime::OnlineStateMgr::Inst()->ChangeOnlineState(-1);
}

engine::Routine Level3::FillWhileBelow(float limit) {
    _addingFrameTime = true;
    while (_loadingProgress < limit)
        co_await engine::NextFrame{};
    _addingFrameTime = false;
}

engine::Routine Level3::DoLoadBattlefield() {
    ExitGuideIfNotLearnFight();
    if (GameRoomMgr::Exist())
        GameRoomMgr::Inst()->LoadingScnenDisplyEnd = false;
    co_await FillWhileBelow(kBattleSceneShare);

    const auto battle = engine::SceneManager::LoadSceneAsync(kBattleScene, engine::LoadSceneMode::Additive);
    co_await engine::WaitUntil{[battle] { return battle->IsDone(); }};
    _loadingProgress += kBattleSceneShare;

    const TerrainName terrain = GameRoomMgr::Exist() ? GameRoomMgr::Inst()->GetTerrainName() : TerrainName::HL;
    _addingFrameTime = true;
    while (!engine::SceneManager::GetSceneByName(ToString(terrain)).IsLoaded() && !TerrainFailed())
        co_await engine::NextFrame{};
    _addingFrameTime = false;
    // A terrain that cannot load would hold the loading page for good: go back instead. A slow load
    // has no time limit.
    if (TerrainFailed()) {
        engine::Log::Error("Level3 : the terrain scene " + ToString(terrain) + " failed to load; back to the hangar");
        BackToLevel2();
        co_return;
    }
    // The battle is drawn at this share of the screen and scaled up to fill it.
    const float scale = terrain == TerrainName::PY ? HackPY() : HackOther();
    engine::Log::Info(fmt::format("Level3 : resolution scale {}", scale));
    AppSettings::SetResolution(scale);

    co_await FillWhileBelow(1.0f);
    if (RoomMode() == GameMode::Territory)
        co_await engine::WaitForSeconds{kTerritoryHold};
    if (BGMController::Exist())
        BGMController::Inst()->PlayInGameMusic();
    if (GameRoomMgr::Exist())
        GameRoomMgr::Inst()->LoadingScnenDisplyEnd = true;
}

engine::Routine Level3::DoFromBattlefieldToHangar() {
    if (ZarnGUI::LoadingPage* page = _loadingPage.Get())
        page->SetLoadingProgress(0.0f, 0.5f, 2.5f, "");
    co_await engine::WaitForSeconds{0.5f};
    if (ZarnGUI::LoadingPage* page = _loadingPage.Get())
        page->SetLoadingProgress(-1.0f, 0.8f, 1.0f, "");
    co_await engine::WaitForSeconds{0.4f};
    if (BGMController::Exist())
        BGMController::Inst()->PlayMainMenuMusic();
    // The page record made here for the loading page goes with this scene; the hangar starts a
    // record of its own rather than sharing one that leaves with the transition.
    if (ZarnGUI::PageCaches::Exist())
        engine::Object::Destroy(&ZarnGUI::PageCaches::Inst()->GetGameObject());
    if (engine::SceneManager::IsRegistered(kHangarScene))
        engine::SceneManager::LoadSceneAsync(kHangarScene, engine::LoadSceneMode::Additive);
    else
        // The launch registers the hangar; a battle started on its own, as in the battle tests,
        // has none to go back to.
        engine::Log::Warning("Level3 : no hangar scene in this build");
    Zarn::TutorialMgr::Inst()->StartGarageTutorial();
}

void Level3::ExitGuideIfNotLearnFight() {
    // A guide that was running in the hangar does not follow the player into another battle.
    if (GameRoomMgr::Exist() && RoomMode() != GameMode::Tutorial && Zarn::TutorialMgr::IsWork())
        Zarn::TutorialMgr::StopWork(true);
}

float Level3::ResolutionScale(TerrainName terrain, int fpsQuality) {
    const bool py = terrain == TerrainName::PY;
    switch (fpsQuality) {
    case 0:
        return py ? 0.75f : 0.85f;
    case 1:
        return py ? 0.8f : 0.9f;
    default:
        return py ? 0.85f : 1.0f;
    }
}

float Level3::HackPY() {
    return ResolutionScale(TerrainName::PY, engine::Preferences::GetInt("FPSQuality", 2));
}

float Level3::HackOther() {
    return ResolutionScale(TerrainName::HL, engine::Preferences::GetInt("FPSQuality", 2));
}

void Level3::BackToLevel2() {
    LevelManager::BackToLevel2();
}

} // namespace Zarn
