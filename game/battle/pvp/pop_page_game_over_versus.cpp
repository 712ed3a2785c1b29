/*
 * Shows the outcome of a versus battle and runs the rematch offer. OnRefresh fills the texts and
 * decides whether the offer appears and whether anyone is left to accept it; OnFrame then counts
 * it down and switches the button. A tap raises an event in the battle room, and the room's answer
 * comes back through OnRoomRematch to Rematch, which leaves the room and asks for the new group.
 * Once that group exists, OnFrame opens the versus page. The tap flag, the countdown and the
 * can-rematch flag link these steps.
 */
#include "game/battle/pvp/pop_page_game_over_versus.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/relay/relay_client.h"
#include "engine/relay/relay_room.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/field/level3.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_client.h"
#include "game/battle/net/room_table.h"
#include "game/battle/result/fight_finish_page_controller.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/units/unit.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/realtime_mgr.h"
#include "game/season/season_manual_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ZarnGUI {

namespace {

using engine::RelayClient;
using Zarn::CloudMsgKey;
using Zarn::GameRoomMgr;
using Zarn::LanguageManager;

// Without a room manager the battle counts as not friendly; the rematch test in OnRefresh
// therefore asks for the manager separately.
bool FriendlyBattle() {
    return GameRoomMgr::Exist() && GameRoomMgr::Inst()->IsFriendlyBattle;
}

bool InRunningBattle() {
    return GameRoomMgr::Exist() && GameRoomMgr::Inst()->IsInBattle();
}

std::int32_t ActivePlayers() {
    // Outside a room the count is 0. Players still listed but marked inactive are left out, so a
    // result above 1 means somebody besides this player is really there.
    const engine::RelayRoom* room = RelayClient::InRoom() ? RelayClient::CurrentRoom() : nullptr;
    if (room == nullptr)
        return 0;
    return static_cast<std::int32_t>(
        std::ranges::count_if(room->Players(), [](const engine::RelayPlayer& player) { return !player.IsInactive; }));
}

/// The plane the player flew in this battle.
std::string BattlePlane() {
    // The text is empty when the battlefield or its player is gone, and the rematch request is
    // then sent with an empty plane.
    if (!Zarn::BattlefieldMgr::Exist() || !Zarn::BattlefieldMgr::Inst()->Player)
        return std::string();
    return Zarn::RoomTable::Read<std::string>(Zarn::BattlefieldMgr::Inst()->Player->ActorProperties,
                                              CloudMsgKey::Plane);
}

/// Every other seat of the battle was a computer pilot's from the start: there was never anyone
/// to ask for a rematch, nor anyone who could leave.
bool AgainstComputerPilotsOnly() {
    if (!Zarn::BattlefieldMgr::Exist())
        return false;
    // Stays false until another seat is seen, so a battle with no other players listed is not
    // taken for one against computers. One human among the others settles the answer at once;
    // empty references and the player's own unit are passed over.
    bool computer = false;
    for (const auto& ref : Zarn::BattlefieldMgr::Inst()->AllPlayers) {
        const Zarn::Unit* player = ref.Get();
        if (player == nullptr || player->IsMyself)
            continue;
        if (!player->IsVirtual)
            return false;
        computer = true;
    }
    return computer;
}

} // namespace

void PopPage_GameOverVersus::FitFrame() {
    // The rematch offer stands on the body's bottom edge and follows it; its tip takes a line
    // above the Rematch button.
    const std::optional<float> buttonY = FitFrameUnderRows(RematchVisible() ? kRematchTipBand : kButtonGap);
    // Found by its path in the page's scene tree: renaming or moving one of these nodes leaves the
    // reputation where it was, without an error.
    engine::Transform* reputation = GetTransform().Find("Frame/Panel/Body/Reputation");
    auto* rect = reputation != nullptr ? reputation->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    // The reputation stands level with Return.
    if (buttonY && rect != nullptr)
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, *buttonY});
}

void PopPage_GameOverVersus::OnBringIn() {
    PopPage_GameOverHorizontal::OnBringIn();
    // The season manual's first win of the day, while its treasure is open, adds to the treasure.
    const auto seasonManual = Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
    // The mark needs a win, an open treasure and a daily count still at 0; with one win already
    // counted today it stays off.
    _privateSeasonManualWinProperty.SetValue(seasonManual->IsTreasureOpen() &&
                                             Zarn::FightStatusDataMgr::GameResult() == Zarn::GameResult::Win &&
                                             seasonManual->GetDailyWinCount() < 1);
}

// The base page fills its own texts first, so the result, subtitle and score set below replace
// what it wrote.
void PopPage_GameOverVersus::OnRefresh() {
    PopPage_GameOverHorizontal::OnRefresh();
    // A versus battle is won or lost, not a mission completed or failed: the page says what its
    // banner said.
    if (ResultVisible())
        ResultProperty().SetValue(LanguageManager::GetValue(Zarn::FightFinishPageController::BannerTextKey(
            Zarn::FightStatusDataMgr::GameMode(), Zarn::FightStatusDataMgr::GameMode(),
            Zarn::FightStatusDataMgr::GameResult())));
    const bool friendly = FriendlyBattle();
    SubTitleProperty().SetValue(LanguageManager::GetValue(friendly ? "TeamBattleTitle" : "Versus"));
    ScoreProperty().SetValue(
        fmt::format("{}:{}", Zarn::FightStatusDataMgr::TeammateScore(), Zarn::FightStatusDataMgr::OpponentScore()));
    // The shown reputation is held within 0 to 100: a value of 130 reads as 100 and -5 as 0.
    const std::int32_t reputation =
        std::clamp(Zarn::ProfileMgr::Get<Zarn::ReputationProfile>()->ReputationValue(), 0, 100);
    _privateReputationTextProperty.SetValue(LanguageManager::GetValue("ReputationScore") +
                                            LanguageManager::GetValue(":") + std::to_string(reputation));
    // The offer is for two people only: it needs a one-against-one battle that was not friendly
    // and had a human opponent.
    const bool visible = !friendly && GameRoomMgr::Exist() &&
                         GameRoomMgr::Inst()->GetGameMode() == Zarn::GameMode::PVP_1v1 && !AgainstComputerPilotsOnly();
    _privateRematchVisibleProperty.SetValue(visible);
    // Must follow the visibility just set, because FitFrame reads it to choose the space above the
    // buttons. It runs before the early return so that the page is also fitted without an offer.
    FitFrame();
    if (!visible)
        return;
    // Settles whether OnFrame runs the countdown at all. When the opponent has already gone, the
    // offer stays on the page with its tip, but the button is never enabled by the countdown.
    _canRematch = RelayClient::InRoom() && ActivePlayers() > 1;
    if (!_canRematch)
        _privateRematchTipProperty.SetValue(LanguageManager::GetValue("OppLeft"));
}

// Turns the button off and blanks the countdown but leaves the offer visible and _canRematch as it
// is, so OnFrame keeps judging the offer on later frames.
void PopPage_GameOverVersus::DisableRematch() {
    _privateRematchEnableProperty.SetValue(false);
    _privateRematchTipProperty.SetValue(LanguageManager::GetValue("OppLeft"));
    _privateRematchCountDownProperty.SetValue("");
}

void PopPage_GameOverVersus::OnFrame() {
    // Nothing runs until the page has fully come in, nor while a battle is still going on, so
    // those moments cost the player none of the offer's seconds.
    if (!IsFinishedBringIn() || InRunningBattle() || !RematchVisible())
        return;
    if (!ResultVisible()) {
        DisableRematch();
        return;
    }
    // A tap on Rematch stops the clock here: the remaining seconds stay frozen and are later
    // handed to the new group.
    if (!_rematching && _canRematch) {
        // When the time is up the player also leaves the relay server, since the room was kept
        // only for the rematch. The connection test keeps later frames from disconnecting again.
        if (_rematchCountDown <= 0.0f) {
            DisableRematch();
            if (RelayClient::IsConnected())
                RelayClient::Disconnect();
        } else if (RelayClient::InRoom()) {
            _privateRematchEnableProperty.SetValue(true);
            // The seconds the offer still stands, with their unit.
            _privateRematchCountDownProperty.SetValue(
                Zarn::LanguageManager::GetValue("RematchCountDown", fmt::format("{:.0f}", _rematchCountDown)));
        } else {
            DisableRematch();
        }
        // Unscaled time keeps the offer running in real seconds even if the game's clock is slowed
        // or paused. The shown number is rounded, so 19.6 reads as 20.
        _rematchCountDown -= static_cast<float>(engine::Time::UnscaledDeltaTime());
    }
    // The rematch request ignores its own result; the group appearing here is what moves the
    // player on. The active-page test stops the versus page from being opened again every frame.
    const bool inGroup = Zarn::Realtime::GroupMgr::Exist() && Zarn::Realtime::GroupMgr::Inst()->CurrentGroup;
    if (inGroup && !PageMgr::IsPageActive("PopPage_Versus"))
        PageMgr::ShowBasePage("PopPage_Versus");
}

void PopPage_GameOverVersus::OnTapRematch() {
    if (_rematching)
        return;
    // A player whose reputation bars him from battle gets a tip and no request is sent; the flag
    // stays clear, so he may tap again.
    if (!Zarn::ProfileMgr::Get<Zarn::ReputationProfile>()->CanBattle()) {
        if (TipsMgr* tips = TipsMgr::Inst())
            tips->Create("JoinEmpireWarFailedTip6", engine::Color::Clear());
        return;
    }
    // Set before the event goes out. It blocks a second tap, freezes the countdown and keeps
    // Rematch from telling the player that the opponent asked first.
    _rematching = true;
    if (GameRoomMgr::Exist())
        GameRoomMgr::Inst()->Rematch();
    Zarn::RoomClient::RaiseEvent(Zarn::PlaneEventCode::Rematch, engine::Value(), true);
}

void PopPage_GameOverVersus::Rematch(const engine::ByteDict& data) {
    // The event arrived without a tap on this side, so the opponent made the request. The tip is
    // set even when the answer does not yet name this player.
    if (!_rematching)
        _privateRematchTipProperty.SetValue(LanguageManager::GetValue("RecOppRematchAction"));
    const std::string own = Zarn::Realtime::RealtimeMgr::Exist()
                                ? Zarn::Realtime::RealtimeMgr::Inst()->ClientId.value_or("")
                                : std::string();
    const engine::Value* ids = data.Find(CloudMsgKey::ClientId);
    const auto list = ids != nullptr ? ids->AsList() : nullptr;
    // Only a player named in the answer goes on. With no list, an unknown own id or an id not on
    // the list, he stays in the room and the offer keeps running.
    if (!list || own.empty() ||
        std::ranges::none_of(*list, [&own](const engine::Value& id) { return id.ToString() == own; }))
        return;
    // The old battle room is left before the group is requested. The mode, camp and plane below
    // come from the local managers, not from the room connection.
    RelayClient::Disconnect();
    const GameRoomMgr* room = GameRoomMgr::Exist() ? GameRoomMgr::Inst() : nullptr;
    const engine::Value* group = data.Find(CloudMsgKey::GroupId);
    // If the room manager is gone, the request falls back to one against one, no camp and not
    // friendly. The remaining time is rounded up and never negative: 7.2 seconds are sent as 8.
    Zarn::Realtime::GroupMgr::Rematch(
        group != nullptr ? group->ToString() : std::string(),
        static_cast<std::int32_t>(room ? room->GetGameMode() : Zarn::GameMode::PVP_1v1), 0, BattlePlane(), 0,
        static_cast<std::uint8_t>(room ? room->MyCamp : Zarn::Camp::Null), room && room->IsFriendlyBattle,
        static_cast<std::int32_t>(std::ceil(std::max(0.0f, _rematchCountDown))))
        .Then([](const engine::Task<Zarn::Realtime::CommandResult>&) {});
}

void PopPage_GameOverVersus::OnRoomRematch(const engine::ByteDict& data) {
    // Does nothing when the page does not exist: the cast of a null page gives null, and the
    // answer is dropped.
    if (auto* page = dynamic_cast<PopPage_GameOverVersus*>(PageMgr::GetExistedPage(kPageName)))
        page->Rematch(data);
}

void PopPage_GameOverVersus::OnTapMenu() {
    // Only a player who is watching the battle is handled here; otherwise the base page's way out
    // applies.
    if (!Zarn::BattlefieldMgr::Exist() || !Zarn::BattlefieldMgr::Inst()->IsInWatching()) {
        PopPage_GameOverHorizontal::OnTapMenu();
        return;
    }
    GameRoomMgr::Inst()->ManualClose();
    if (Zarn::BattleManager::Exist())
        Zarn::BattleManager::Inst()->SetIsFinished(true);
    // The relay connection is dropped before the scene changes, so the player does not go back to
    // the hangar still joined to the battle.
    if (RelayClient::IsConnected())
        RelayClient::Disconnect();
    Zarn::Level3::BackToLevel2();
}

void PopPage_GameOverVersus::ClickMask() {
    // Once the battle is over a tap beside the page is ignored and the result stays up. While it
    // still runs, the tap puts the page away and brings the battle display back.
    if (Zarn::BattleManager::IsGameOver())
        return;
    PageMgr::Hide(kPageName, true);
    PageMgr::ShowBasePage("HUDPage");
}

} // namespace ZarnGUI
