/*
 * Carries a battle from its first frame to the posting of its result. Once the room reports the
 * battlefield loaded, StartBattle attaches the mode's offline controller, or disables this
 * component when there is none. The end comes in through CalcGameResult_Local or
 * CalcGameResult_Online; both fill _result before they call GameOver, but the local one alone
 * keeps _battleStatus, which is what gets posted. DoPostGameResult sends that status, and
 * OnPostReply either closes the matter or shows a dialog whose retry leads back to
 * DoPostGameResult.
 */
#include "game/battle/field/battle_manager.h"
#include "game/battle/world/fade_control.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/missions/tasks/achievement_profile.h"

#include "engine/audio/audio_source.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/game_object.h"
#include "game/audio/bgm_controller.h"
#include "game/battle/field/battle_events_collector.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/battle/hud/kill_info_mgr.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/pools/pool_manager.h"
#include "game/battle/result/fight_finish_page_controller.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/result/pop_page_game_over_horizontal.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/core/io/encrypt_utils.h"
#include "game/core/time/time_manager.h"
#include "game/core/utils/utils.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"
#include "game/net/client.h"
#include "game/net/json_rpc_result.h"
#include "game/net/rpc_code.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/page_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace Zarn {

namespace {

constexpr const char* kAIDestroyByMission = "AIDestroyByMission";
// OnPostReply treats this code as a final answer and offers no retry for it.
constexpr std::int32_t kResultRejected = RPCCode::BattleResultError;

/// The offline controller class of a game mode; none for the modes the room layer controls.
const char* OfflineController(GameMode mode) {
    // StartBattle looks these names up through reflection, so each must equal the name its class
    // is registered under, namespace included.
    switch (mode) {
    case GameMode::Tutorial:
        return "Zarn::TutorialController";
    case GameMode::Map_Defence:
        return "Zarn::MapCtl_Defence";
    case GameMode::Map_Duel:
        return "Zarn::MapCtl_Duel";
    case GameMode::Map_Survival:
        return "Zarn::MapCtl_Survival";
    case GameMode::Map_Blitz:
        return "Zarn::MapCtl_Blitz";
    case GameMode::Map_Spy:
        return "Zarn::MapCtl_Spy";
    case GameMode::Map_Sweep:
        return "Zarn::MapCtl_Sweep";
    case GameMode::Map_Pilotless:
        return "Zarn::MapCtl_Pilotless";
    case GameMode::Map_AirRaid:
        return "Zarn::MapCtl_AirRaid";
    case GameMode::Map_Boss:
        return "Zarn::MapCtl_Boss";
    case GameMode::DrGhost:
        return "Zarn::GameCtl_DrGhost";
    default:
        return nullptr;
    }
}

GameMode RoomGameMode() {
    // Without a room the mode is Null, which has no case in OfflineController or IsFlagTarget and
    // so takes their defaults.
    return GameRoomMgr::Exist() ? GameRoomMgr::Inst()->GetGameMode() : GameMode::Null;
}

/// A GUID's 32 lower-case hexadecimal digits without hyphens.
std::string NewGuidN() {
    static std::random_device device;
    std::string text;
    // Four 32-bit draws give 4 x 8 = 32 digits. The zero padding keeps the length fixed: a draw of
    // 0x1f becomes 0000001f.
    for (int i = 0; i < 4; ++i)
        text += fmt::format("{:08x}", device());
    return text;
}

} // namespace

void BattleManager::Construct() {
    GetGameObject().SetName("BattleManager");
}

void BattleManager::Release() {
    // The effects still out go back to their pools, which outlive the battle.
    if (PoolManager::Exist())
        PoolManager::Inst()->UnspawnObjectPoolWhenLeaveBattlefield();
}

void BattleManager::OnEnabled() {
    // OnDisabled must pass the same message name and method to take this listener off again.
    Messenger<UnitManager*>::AddListener(kAIDestroyByMission, {this, &BattleManager::OnAIDestroyByMission});
}

void BattleManager::OnDisabled() {
    Messenger<UnitManager*>::RemoveListener(kAIDestroyByMission, {this, &BattleManager::OnAIDestroyByMission});
}

void BattleManager::OnAIDestroyByMission(UnitManager* /*unit*/) {}

void BattleManager::OnFirstFrame() {
    StartRoutine(StartBattle());
}

engine::Routine BattleManager::StartBattle() {
    // The mode is read before the wait, so the controller is chosen by the mode held at the first
    // frame.
    const GameMode mode = RoomGameMode();
    // The existence test comes first, so the condition is simply false while there is no room
    // manager.
    co_await engine::WaitUntil{[] { return GameRoomMgr::Exist() && GameRoomMgr::Inst()->FinishLoadBattlefield; }};
    if (const char* controller = OfflineController(mode)) {
        // An attack on Dr Ghost is spent as its battle begins, won or not.
        if (mode == GameMode::DrGhost)
            ProfileMgr::Get<GM_DrGhostProfile>()->RecordAttack();
        // Finding the class by name spares this code the controllers' headers. A class that is not
        // registered, or cannot be added as a component, costs a warning and the battle starts
        // without it.
        const engine::TypeInfo* type = engine::Reflection::Find(controller);
        if (type != nullptr && type->addComponent != nullptr)
            type->addComponent(GetGameObject());
        else
            engine::Log::Warning(fmt::format("BattleManager : no controller {} in this build", controller));
    } else {
        // The steps after this branch still run, so these modes get their battle record started
        // too.
        SetEnabled(false);
    }
    // Clearing the flag lets GameOver run for this battle, since it returns at once while the flag
    // is set.
    _isFinished = false;
    FlightAcceleration::setNeutralVector();
    FightStatusDataMgr::BeginNewBattle();
    FightStatusDataMgr::StartBattle();
}

bool BattleManager::IsGameOver() {
    // No manager counts as a battle that is not over.
    return Exist() && Inst()->_isFinished;
}

bool BattleManager::IsFlagTarget(const UnitManager* unit) {
    if (unit == nullptr)
        return false;
    // What counts as a target depends on the mode: the balloon bomb type in CLG_BB, a UnitFlag of
    // 1 in the three map modes, and nothing elsewhere.
    switch (RoomGameMode()) {
    case GameMode::CLG_BB:
        return unit->SpecificType == SpecificType::BalloonBomb;
    case GameMode::Map_Sweep:
    case GameMode::Map_Pilotless:
    case GameMode::Map_AirRaid:
        return unit->UnitFlag == 1;
    default:
        return false;
    }
}

void BattleManager::StopAllLoopAudio() {
    for (engine::AudioSource* source : engine::Object::FindObjectsOfType<engine::AudioSource>(true)) {
        // Sounds that do not loop are left to play out.
        if (source->loop) {
            source->loop = false;
            source->Stop();
        }
    }
}

void BattleManager::GameOver() {
    // Makes a second call harmless, so the messages and the finish page come once. ManualFinish
    // and SetIsFinished(true) set the same flag, and a GameOver after them skips this whole
    // sequence.
    if (_isFinished)
        return;
    const GameMode mode = RoomGameMode();
    const auto modeNumber = static_cast<std::int32_t>(mode);
    using Scope = SGData::DataScope;
    // Exactly one of three notes is stored. The PVP test comes first and holds only without a room
    // or with act None; a PVP mode with another act goes on to the number test. A non-PVP mode
    // numbered 102 lies within 101 to 103 and is stored as the Champions League number, while 100
    // or 104 leads to the map.
    if (GameModeHelper::IsPVPMode(modeNumber) &&
        (!GameRoomMgr::Exist() || GameRoomMgr::Inst()->ActMode == ActMode::None))
        SGData::Put("BackFromPVPBattle", engine::Value(true), Scope::Game);
    else if (modeNumber < 101 || modeNumber > 103)
        SGData::Put("DirectEnterMapUI", engine::Value(true), Scope::Game);
    else
        SGData::Put("DirectEnterChampionsLeague", engine::Value(modeNumber), Scope::Game);

    if (FightTimeMgr::Exist())
        FightTimeMgr::Inst()->StopTiming();
    // The message goes out before the flag is set, so a listener called during it still sees
    // IsGameOver() as false.
    Messenger<>::Broadcast("GameOver");
    _isFinished = true;
    for (const char* page : {"HUDPage", "PopPage_PausePage", "PopPage_ControlPage", "PopPage_CalibratePage",
                             "PopPage_ScorePage", "ReconnectPage", "DisconnectPage", "KeyPositionPage"})
        ZarnGUI::PageMgr::Hide(page, true, false);
    if (KillInfoMgr::Exist())
        KillInfoMgr::Inst()->HideAll();
    if (TextManager::Exist())
        TextManager::Inst()->HideAll();
    if (FadeControl::Exist())
        FadeControl::Inst()->SetToTransparent();
    StopAllLoopAudio();
    if (BGMController::Exist())
        BGMController::Inst()->FadeOut();
    Messenger<bool>::Broadcast("TurnInGameAudio", false);
    // The finish page comes last, after the battle pages are hidden. Both result methods have
    // filled _result and run AnalyseGameResult by now.
    FightFinishPageController::Inst()->GameOver();
}

// Never returns null: a thrown calculation, a missing text, broken JSON and JSON that is no object
// all end in an empty dictionary. CalcGameResult_Local relies on this when it searches the result
// without a test.
std::shared_ptr<engine::ValueDict> BattleManager::ParseResult(const std::string& statusJson) {
    std::optional<std::string> text;
    try {
        text = BattleResultCalcSimulator::CalcResult(statusJson);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("BattleManager : the result could not be calculated: ") + error.what());
    }
    // A missing or malformed result ends the battle with no reward rather than leaving it running.
    std::shared_ptr<engine::ValueDict> result;
    if (text)
        if (const auto parsed = engine::Json::TryParse(*text))
            result = parsed->AsDict();
    if (!result) {
        engine::Log::Error("BattleManager : the result script gave no result object");
        result = std::make_shared<engine::ValueDict>();
    }
    return result;
}

void BattleManager::CalcGameResult_Local() {
    _battleStatus = BattleEventsCollector::Inst().CollectEvents();
    // The text is written before ResType is copied in below, so AnalyseGameResult sees the status
    // as collected. The later post writes the status anew and therefore includes ResType.
    const std::string json = engine::Json::Write(engine::Value(_battleStatus));
    _result = ParseResult(json);
    for (const char* key : {"ResType"})
        if (const engine::Value* value = _result->Find(key))
            _battleStatus->Set(key, *value);
    FightStatusDataMgr::AnalyseGameResult(_result, json);
    GameOver();
}

void BattleManager::CalcGameResult_Online(const std::string& battleStatusJson) {
    // Lowers the flag until OnlineGameOverComplete raises it again; without
    // WaitForGameOverComplete it is left as it was.
    if (WaitForGameOverComplete)
        _gameOverDataReady = false;
    _result = ParseResult(battleStatusJson);
    FightStatusDataMgr::AnalyseGameResult(_result, battleStatusJson);
    SGData::Put("WaitServerResponse", engine::Value(true), SGData::DataScope::Game);
    GameOver();
}

void BattleManager::DoPostGameResult() {
    // Null until a local calculation has run, in which case nothing is sent.
    if (_battleStatus)
        RequestCalcBattleResult(_battleStatus);
}

std::string BattleManager::Sign(const std::string& json, const std::string& guid, std::int32_t userId,
                                const std::string& hostNameMd5) {
    // The four parts are joined in this order with no separators: JSON {}, GUID ab, user 7 and
    // host digest cd give {}ab7cd. Changing the order or the text of a part changes the signature.
    std::string digest = EncryptUtils::Md5(json + guid + std::to_string(userId) + hostNameMd5);
    // Taking unsigned char matters because tolower is undefined for negative values other than
    // EOF.
    std::transform(digest.begin(), digest.end(), digest.begin(), [](unsigned char c) { return std::tolower(c); });
    return digest;
}

void BattleManager::RequestCalcBattleResult(std::shared_ptr<engine::ValueDict> battleStatus) {
    // Counts the first post too, so the first one sent carries 1 and the first retry 2.
    ++_repostGameResultCount;
    _resultPostInFlight = true;
    // A fresh GUID for each post means that a retry carries a different signature as well.
    const std::string guid = NewGuidN();
    // Both extra fields go in before the JSON is written, so the signature covers them. They are
    // set in the caller's own dictionary, and a retry sets them again.
    battleStatus->Set("extra_rgrc", engine::Value(_repostGameResultCount));
    const double timestamp = TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp_MS() : 0.0;
    battleStatus->Set("extra_ts", engine::Value(timestamp));
    const std::string json = engine::Json::Write(engine::Value(battleStatus));
    const UserProfile& profile = UserProfile::Inst();
    const std::string signature = Sign(json, guid, profile.id(), profile.HostNameMd5());
    // The reply can arrive after this component is gone; the reference is tested in the callback,
    // and such a reply is dropped.
    engine::Ref<BattleManager> self(this);
    AsyncRPCExtensions::OnRequestCompleted(
        Client::Request("CalcBattleResult", {engine::Value(json), engine::Value(guid), engine::Value(signature)}),
        [self](const JsonRPCResult& reply) {
            if (self)
                self->OnPostReply(reply);
        });
}

void BattleManager::ShowAwardedChest(const JsonRPCResult& reply) {
    // A reply without a result text, with an unreadable one or with no chest in it ends here
    // quietly.
    const engine::Value* text = reply.TryGetValue("Result");
    const auto parsed = text != nullptr ? engine::Json::TryParse(text->ToString()) : std::nullopt;
    const auto result = parsed ? parsed->AsDict() : nullptr;
    if (!result || !FightStatusDataMgr::ReadAwardedChest(*result))
        return;
    const std::string pageName =
        FightFinishPageController::OverPageName(FightStatusDataMgr::GameMode(), FightStatusDataMgr::ActMode());
    // The page may not be showing when the reply comes, and then there is nothing to update.
    if (!ZarnGUI::PageMgr::IsPageActive(pageName))
        return;
    if (auto* page = dynamic_cast<ZarnGUI::PopPage_GameOverHorizontal*>(ZarnGUI::PageMgr::GetExistedPage(pageName)))
        page->ShowAwardedChest();
}

void BattleManager::OnPostReply(const JsonRPCResult& reply) {
    // Cleared before the code is looked at, so success, rejection and failure all end the
    // in-flight state.
    _resultPostInFlight = false;
    const std::int32_t code = reply.Code();
    if (code == 0) {
        _offlineGameResultPostSuccess = true;
        ShowAwardedChest(reply);
        // The battle's counts are in: an achievement it reached is announced over the result.
        ProfileMgr::Get<AchievementProfile>()->RefreshAchievement();
        return;
    }
    if (code == kResultRejected) {
        // A rejection also counts as settled, which turns ResultPostPending false; the dialog
        // offers Ok and no retry.
        _offlineGameResultPostSuccess = true;
        ZarnGUI::DialogPage::Show("Error", "BattleResultError", "", "Ok", {}, true, true);
        return;
    }
    engine::Log::Warning(fmt::format("CalcBattleResult failed with code {} (post {})", code, _repostGameResultCount));
    // With the default limit of 3, failures of posts 1 to 3 offer Retry alone. Post 4 fails with a
    // count of 4, and from then on Cancel is offered as well, which logs the player out.
    if (_repostGameResultCount <= MaxRepostCount)
        ZarnGUI::DialogPage::Show("ConnectFailed", "ResultPostFailedMsg", "", "Retry",
                                  {this, &BattleManager::DoPostGameResult}, false, false);
    else
        ZarnGUI::DialogPage::Show("ConnectFailed", "ResultPostFailedMsg", "", "Retry",
                                  {this, &BattleManager::DoPostGameResult}, "Cancel", {[] { Utils::Logout(); }}, false,
                                  false);
}

} // namespace Zarn
