/*
 * Runs the steps from the end of a battle to the level-up page as coroutines. GameOver starts two
 * side by side: one pauses game time, the other takes the player through story lines, banner and
 * result page in turn. The static helpers pick the page and the banner text from the numbers of
 * the modes. The battle manager can be gone after a wait, so its existence is checked again before
 * it is used.
 */
#include "game/battle/result/fight_finish_page_controller.h"

#include "engine/base/enum_types.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/result/pop_page_game_over_map.h"
#include "game/battle/result/pop_page_game_over_page.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/game_watchdog.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/tutorial/story/story_drama_cfg_data.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <fmt/format.h>

#include <typeindex>

namespace Zarn {

namespace {

/// How far the battle behind a boss's last words is dimmed.
constexpr float kStoryDialogAlpha = 0.6f;

bool InRange(GameMode mode, int low, int high) {
    const auto value = static_cast<int>(mode);
    return value >= low && value <= high;
}

constexpr int kTerritory = 51;
constexpr int kMapComplete = 351;

} // namespace

void FightFinishPageController::Construct() {
    GetGameObject().SetName("FightFinishPageController");
    _isBlocked = false;
}

void FightFinishPageController::GameOver() {
    // The pause comes at its own time, whatever step the other routine has reached. ShowOverPage
    // therefore waits by real time, unscaled time or frames, since a wait on scaled game time
    // would hang once the game is paused.
    StartRoutine(PauseTimeDelay());
    StartRoutine(ShowOverPage());
}

void FightFinishPageController::SetOverPageReady() {
    if (BattleManager::Exist())
        BattleManager::Inst()->SetOverPageReady(true);
}

std::string FightFinishPageController::OverPageName(GameMode mode, ActMode act) {
    // These modes have two pages: mode 2 without an act gives the versus page, and the same mode
    // with an act gives the level challenge page.
    if (InRange(mode, 1, 3))
        return act == ActMode::None ? "PopPage_GameOverVersus" : "PopPage_GameOverLevelChallenge";
    if (static_cast<int>(mode) == kTerritory)
        return "PopPage_GameOverTerritory";
    if (static_cast<int>(mode) == 61)
        return "PopPage_GameOverColSato";
    if (static_cast<int>(mode) == 62)
        return "PopPage_GameOverLtGenVictor";
    if (InRange(mode, 63, 65))
        return "PopPage_GameOverLimitActivity";
    if (InRange(mode, 101, 103))
        return "PopPage_GameOverChampionsLeague";
    if (InRange(mode, 301, 309) || static_cast<int>(mode) == kMapComplete)
        return "PopPage_GameOverMap";
    return std::string();
}

bool FightFinishPageController::NamesTheOutcome(GameMode contextMode) {
    return InRange(contextMode, 1, 3) || InRange(contextMode, 63, 65) || InRange(contextMode, 101, 103);
}

// The battle context's mode is asked first, and if it names its outcome the key is built from the
// enumeration's member name, as in "Result_Win". Renaming a GameResult member therefore changes
// the language key. Otherwise the result's mode picks the text, and there a draw reads like a
// loss, because only Win counts as won.
std::string FightFinishPageController::BannerTextKey(GameMode contextMode, GameMode resultMode, GameResult result) {
    if (NamesTheOutcome(contextMode))
        return "Result_" + engine::EnumTypes::NameOf(
                               engine::EnumTypes::Make(typeid(GameResult), static_cast<std::int64_t>(result)));
    const bool won = result == GameResult::Win;
    if (static_cast<int>(resultMode) == kMapComplete)
        return won ? "Result_MapComplete" : "GAMEOVER";
    if (static_cast<int>(resultMode) == kTerritory) {
        switch (BattleContext::CurrentPlayerTerritoryRole()) {
        case TerritoryWarRole::Defender:
            return won ? "Status_DefendSuccess" : "Status_DefendFailed";
        case TerritoryWarRole::Attacker:
            return won ? "Status_OccupySuccess" : "Status_OccupyFailed";
        // A player with neither role gets an empty key, which the banner shows as an empty text
        // without a language lookup.
        default:
            return std::string();
        }
    }
    return won ? "Result_MapComplete" : "Result_MapFailed";
}

// Runs beside ShowOverPage, so the ready mark can be set while that routine still waits for the
// battle's data or for the server.
engine::Routine FightFinishPageController::OverPageReadyLater() {
    co_await engine::WaitForSecondsRealtime{kOverPageReadyDelay};
    SetOverPageReady();
}

engine::Routine FightFinishPageController::PauseTimeDelay() {
    co_await engine::WaitForSecondsRealtime{kPauseDelay};
    TimeEx::PauseTime();
}

engine::Routine FightFinishPageController::ShowOverPage() {
    // Mode, act and result are copied before the first wait, so the later steps all work from the
    // same values.
    const GameMode mode = FightStatusDataMgr::GameMode();
    const ActMode act = FightStatusDataMgr::ActMode();
    const GameResult result = FightStatusDataMgr::GameResult();
    _isBlocked = true;
    co_await StartRoutine(CheckStoryPage(mode, result));
    ShowGameResultBanner(result);
    co_await engine::WaitForSecondsRealtime{kBannerTime};
    StartRoutine(OverPageReadyLater());
    Messenger<bool>::Broadcast("ToggleHUD", false);
    // Unscaled time is counted because scaled time stands still in the pause. After ten seconds
    // the sequence goes on without the data.
    float waited = 0.0f;
    while (BattleManager::Exist() && !BattleManager::Inst()->GameOverDataReady() && waited < kMaxDataWait) {
        co_await engine::NextFrame{};
        waited += engine::Time::UnscaledDeltaTime();
    }
    if (BattleManager::Exist())
        BattleManager::Inst()->OnlineGameOverComplete();

    // An offline result goes to the game server before its page comes up: the server's answer
    // names the chest the battle brought, which the page's reveal shows at the head of the row.
    // A question about a failed post stands alone, and the page follows once the result is in.
    if (!BattleContext::IsOnlineGame() && BattleManager::Exist()) {
        BattleManager::Inst()->DoPostGameResult();
        // This wait has no time limit: it lasts while a post is under way or still pending, and
        // ends early if the battle manager goes away.
        while (BattleManager::Exist() &&
               (BattleManager::Inst()->ResultPostInFlight() || BattleManager::Inst()->ResultPostPending()))
            co_await engine::NextFrame{};
    }

    const std::string pageName = OverPageName(mode, act);
    ZarnGUI::PopPage_GameOverPage* page = nullptr;
    // Without a page the pointer stays null and the animation wait is skipped, but the level-up
    // check and the unblocking below still run.
    if (pageName.empty()) {
        engine::Log::Error(
            engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(GameMode), static_cast<std::int64_t>(mode))) +
            " 结束界面未制作.");
    } else {
        // The position is stored before the page is created, so the page can already find it
        // there.
        if (pageName == "PopPage_GameOverMap" && result == GameResult::Win)
            SGData::Put("CompleteMission", engine::Value(FightStatusDataMgr::MapPosId()), SGData::DataScope::Game);
        page = dynamic_cast<ZarnGUI::PopPage_GameOverPage*>(ZarnGUI::PageMgr::ShowPopPage(pageName));
    }
    const double shownAt = engine::Time::RealTimeSinceStartup();
    if (page != nullptr)
        while (!page->IsAnimationFinished())
            co_await engine::NextFrame{};
    // The animation's own time counts towards the minimum: after 0.2 seconds the page stands
    // another 0.3, after 2 seconds no more is added.
    const double shownFor = engine::Time::RealTimeSinceStartup() - shownAt;
    if (shownFor < kMinPageTime)
        co_await engine::WaitForSecondsRealtime{static_cast<float>(kMinPageTime - shownFor)};
    // The revealed rewards are read before the level-up page comes over them.
    if (page != nullptr && SGData::HasKey(GameWatchdog::EventKey_PlayerUpgrade, SGData::DataScope::Game))
        co_await engine::WaitForSecondsRealtime{kResultRestTime};
    co_await StartRoutine(CheckLevelUpPage());

    // With a quick page this point can come before the one-second delay of OverPageReadyLater has
    // run out, so the mark is set here if it is still missing.
    if (BattleManager::Exist() && !BattleManager::Inst()->OverPageReady())
        SetOverPageReady();
    if (BattleContext::IsOnlineGame())
        GameWatchdog::SeekEvent_RequestUpdateUserProfile();
    // The block is lifted only here, at the very end. An early exit added above must lift it too,
    // or the return button stays held.
    _isBlocked = false;
}

// Leaves a mark of the win in game-scoped data under a key of its own for each of the three boss
// modes. Other modes and other results pass straight to the one-frame wait at the end.
engine::Routine FightFinishPageController::CheckStoryPage(GameMode mode, GameResult result) {
    if (result == GameResult::Win) {
        if (static_cast<int>(mode) == 61)
            SGData::Put("Mark_DefeateColSato", engine::Value(FightStatusDataMgr::MissionID()), SGData::DataScope::Game);
        else if (static_cast<int>(mode) == 62)
            SGData::Put("Mark_DefeateLtGenVictor", engine::Value(FightStatusDataMgr::MissionID()),
                        SGData::DataScope::Game);
        else if (mode == GameMode::Map_Boss) {
            // The boss has its last word before the map marks it beaten.
            const std::vector<DialogText> lines =
                CfgDataCollection::GetTextCfg<StoryDramaCfgData>()->GetKillBossDialogText(
                    FightStatusDataMgr::MissionID());
            if (!lines.empty()) {
                // Both lambdas hold a share of the flag, so it stays valid for the dialog's
                // callback as long as the dialog keeps that callback.
                auto closed = std::make_shared<bool>(false);
                auto param = ZarnGUI::PageParam::Hash("dialogText", ZarnGUI::StoryDialogLines{lines}, "block", true,
                                                      "alpha", kStoryDialogAlpha);
                // The routine resumes only through the close callback, so the banner cannot come
                // up over the dialog.
                ZarnGUI::PageAdapter::ShowStoryDialog(*param, [closed] { *closed = true; });
                co_await engine::WaitUntil{[closed] { return *closed; }};
            }
            SGData::Put("DefeateBoss", engine::Value(FightStatusDataMgr::MapPosId()), SGData::DataScope::Game);
        }
    }
    co_await engine::NextFrame{};
}

engine::Routine FightFinishPageController::CheckLevelUpPage() {
    GameWatchdog::SeekEvent_PlayerUpgrade();
    // Gives the level-up page a frame to open. Without it the loop could find no active page and
    // end at once.
    co_await engine::NextFrame{};
    while (ZarnGUI::PageMgr::IsPageActive("PopPage_LevelUpPage"))
        co_await engine::NextFrame{};
}

engine::Routine FightFinishPageController::YieldTime(float needTime) {
    const double start = engine::Time::RealTimeSinceStartup();
    while (engine::Time::RealTimeSinceStartup() - start < needTime)
        co_await engine::NextFrame{};
}

void FightFinishPageController::ShowGameResultBanner(GameResult result) {
    // The context's mode and the result's mode are passed separately because BannerTextKey asks
    // each a different question.
    const std::string key = BannerTextKey(BattleContext::GameMode(), FightStatusDataMgr::GameMode(), result);
    ZarnGUI::PageParam param;
    param.Set("text", engine::Value(key.empty() ? std::string() : LanguageManager::GetValue(key)));
    param.Set("color", engine::Value(std::string("FFFFFF")));
    // The cause is looked up for a loss alone, and the parameter is left out altogether when there
    // is none.
    const std::string cause = result == GameResult::Lose ? ZarnGUI::PopPage_GameOverMap::LossCauseKey() : std::string();
    if (!cause.empty())
        param.Set("cause", engine::Value(LanguageManager::GetValue(cause)));
    ZarnGUI::PageMgr::ShowPopPage("PopPage_GameOverMsgPage", &param);
}

} // namespace Zarn
