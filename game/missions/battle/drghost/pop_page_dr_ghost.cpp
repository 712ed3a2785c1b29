/*
 * Shows the player's Dr Ghost record against the period table, redrawn once a second and on
 * profile updates, and starts the battle. Refresh reduces the record to one page state and writes
 * it to the bound properties. The fight, receive and rank taps act on that stored state instead of
 * reading the record again, so they agree with the last redraw.
 */
#include "game/missions/battle/drghost/pop_page_dr_ghost.h"

#include "game/audio/bgm_controller.h"
#include "game/battle/field/campaign_battle.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/terrain_name_helper.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/missions/battle/drghost/dr_ghost_cfg_data.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/map/camera/view_map_controller.h"

#include <algorithm>
#include <fmt/format.h>

namespace ZarnGUI {
namespace {

using Zarn::GM_DrGhostProfile;

constexpr const char* kRankPage = "PopPage_DrGhostRank";
// The colour of gains, for the tip that sends the player to the chest first.
constexpr engine::Color kGainGreen{0.5f, 1.0f, 0.0f, 1.0f};

std::shared_ptr<GM_DrGhostProfile> Record() {
    return Zarn::ProfileMgr::Get<GM_DrGhostProfile>();
}

/// The plane shown in the hangar is a season trial that has run out.
bool TrialPlaneEnded(const std::string& plane) {
    auto planes = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>();
    auto season = Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
    // Both tests are needed: a plane that is unusable for some other reason must not bring up the
    // trial message.
    return !planes->IsPlaneUsable(plane) && season->IsExperiencePlane(plane);
}

} // namespace

void PopPage_DrGhost::OnCreate() {
    _privateDesProperty.SetValue(Zarn::LanguageManager::GetValue("DrGhostIntro"));
    _privateTopIconProperty.SetValue("Top_Bar_Doctor");
    FollowProfiles(FollowedProfiles::User);
}

void PopPage_DrGhost::OnBringIn() {
    // OnDismiss turns this off again; without that the map would go on ignoring the finger after
    // the page has closed.
    Zarn::ViewMapController::IgnoreFinger(true);
    // The countdown and the attacks left change with time alone, so profile updates would not be
    // enough to keep them current. The name must match the one cancelled in OnDismiss, as the
    // callback holds `this`.
    InvokeRepeating("Refresh", 0.0f, 1.0f, [this] { Refresh(); });
}

void PopPage_DrGhost::OnDismiss(bool destroyed) {
    CancelInvoke("Refresh");
    Zarn::ViewMapController::IgnoreFinger(false);
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_DrGhost::OnProfileUpdated() {
    Refresh();
}

std::string PopPage_DrGhost::CountdownText(std::int32_t rest, std::int32_t pool, std::int32_t seconds) {
    // A whole pool still reports a full interval; no attack comes back until one is spent.
    if (rest >= pool)
        return Zarn::LanguageManager::GetValue("DrGhostAttacksFull");
    return Zarn::TimeFormatter::FormatTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1);
}

void PopPage_DrGhost::Refresh() {
    const auto record = Record();
    const auto table = Zarn::CfgDataCollection::GetTextCfg<Zarn::DrGhostCfgData>();
    const std::int32_t rest = record->GetRestAttackTimes();
    // The best wave is capped for display: a record of 52 against a table maximum of 50 reads
    // "50/50".
    _privateMaxWaveProperty.SetValue(
        fmt::format("{}/{}", std::min(record->MaxWave(), table->MaxWave()), table->MaxWave()));
    _privateLeftTimesProperty.SetValue(fmt::format("{}/{}", rest, table->AttackTimes()));
    _privateAttacksFullProperty.SetValue(rest >= table->AttackTimes());
    _privateCountdownProperty.SetValue(CountdownText(rest, table->AttackTimes(), record->CoolingTime()));
    PageState state = rest < 1 ? PageState::NoAttackLeft : PageState::CanAttack;
    // Tested after the attack count so that the chest wins: with no attacks left and a chest
    // waiting, the state is ChestWaits, and receiving comes first.
    if (record->HasBox()) {
        state = PageState::ChestWaits;
        const engine::Value level(record->GetBoxLevel());
        _privateChestStrProperty.SetValue(Zarn::LanguageManager::GetValue("GhostChestLevelLabel", {&level, 1}));
    }
    _privateHideCloseBtnProperty.SetValue(state == PageState::ChestWaits);
    _privateStateProperty.SetValue(static_cast<std::int32_t>(state));
    // These three flags test the same state, so exactly one of them is true after a refresh.
    _privateCanFightProperty.SetValue(state == PageState::CanAttack);
    _privateCoolingProperty.SetValue(state == PageState::NoAttackLeft);
    _privateChestWaitsProperty.SetValue(state == PageState::ChestWaits);
}

void PopPage_DrGhost::OnTapFight() {
    switch (static_cast<PageState>(_privateStateProperty.Value)) {
    case PageState::NoAttackLeft:
        TipsMgr::Inst()->Create("AttackTimesCooling", engine::Color::Clear());
        return;
    case PageState::ChestWaits:
        return;
    case PageState::CanAttack:
        break;
    }
    const auto planes = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>();
    // The plane shown in the hangar comes first; the profile's current plane stands in when there
    // is no hangar or it has no plane code.
    const std::string plane = Zarn::Han::Exist()
                                  ? Zarn::Han::Inst()->CurrentPlaneCode().value_or(planes->CurrentPlane())
                                  : planes->CurrentPlane();
    // Checked before the snapshot and the tutorial stop, so a refused start leaves both untouched.
    if (TrialPlaneEnded(plane)) {
        // The callback captures nothing, so it does not depend on this page still being there once
        // the pop pages are hidden.
        DialogPage::Show("Tip", "TestFeaturedPlaneEndedMsg", "", "Ok", [] {
            if (Zarn::BGMController::Exist())
                Zarn::BGMController::Inst()->RecoverMainMenuVolume();
            PageMgr::HideAllPopPage(false);
            if (BubbleManager::Exist())
                BubbleManager::Inst()->HideCurrentBubble();
            PageMgr::ShowBasePage("MainPage");
        });
        return;
    }
    Zarn::UserProfile::Inst().TakeSnapshot();
    Zarn::TutorialMgr::StopWork(true);
    // No attack is counted by this page; it only starts the battle, and RecordAttack is a separate
    // step.
    Zarn::CampaignBattle::Start(Zarn::GameMode::DrGhost, 0, Zarn::TerrainNameHelper::GenerateRandomTerrainExcludLast());
}

void PopPage_DrGhost::OnTapReceive() {
    // A tap in another state does nothing, so the reward workflow starts only when the last
    // refresh found a chest.
    if (static_cast<PageState>(_privateStateProperty.Value) == PageState::ChestWaits)
        Record()->ReceiveDrGhostBox();
}

void PopPage_DrGhost::OnTapOpenRank() {
    if (static_cast<PageState>(_privateStateProperty.Value) == PageState::ChestWaits) {
        TipsMgr::Inst()->Create("ReceiveRewardFirst", kGainGreen);
        return;
    }
    PageMgr::ShowPopPage(kRankPage, nullptr);
}

void PopPage_DrGhost::OnTapInfo() {
    auto param = PageParam::Hash("gameMode", std::string("DrGhost"));
    PageMgr::ShowPopPage("PopPage_BattleActInfo", param.get());
}

void PopPage_DrGhost::OnTapClose() {
    // Hiding the button alone would not stop a close that reaches this method another way, so the
    // flag is tested here too.
    if (_privateHideCloseBtnProperty.Value)
        return;
    AbstractPage::OnTapClose();
}

} // namespace ZarnGUI
