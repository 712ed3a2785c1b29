/*
 * Presents a mission or boss building on the map and leads from a tap to the battle.
 * SetBuildingData fills the bound icon, level and name, and a tap packs these with the target and
 * hint texts into a bubble whose button calls back into this object. That callback marks the
 * building as attacked, lets the camera fly to it and waits in a coroutine before StartBattle
 * runs. Because frames pass in between, StartBattle checks its conditions again. The record must
 * be set before a tap does anything.
 */
#include "game/world/map/views/view_map_building_common.h"

#include "engine/base/log.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/type_info.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "game/audio/bgm_controller.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/field/campaign_battle.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/units/unit_kinds.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/map/map_building_cfg_mgr.h"
#include "game/world/map/map_building_profile.h"

#include <map>

namespace Zarn {

namespace {

// Gives the reflected name of the value, or its number as text when the type or the value has no
// name, so an unnamed 999 becomes "999". The names also serve as language keys below, so renaming
// an enumerator changes which text is looked up.
template <typename E>
std::string EnumText(E value) {
    if (const engine::TypeInfo* type = engine::Reflection::Of<E>())
        if (auto name = type->EnumName(static_cast<std::int64_t>(value)))
            return *name;
    return std::to_string(static_cast<std::int64_t>(value));
}

// Null stands both for a missing table and for a missing level, so callers need only one check.
template <typename Table>
const auto* LevelRow(std::int32_t level) {
    auto table = CfgDataCollection::GetTextCfg<Table>();
    return table ? table->Find(level) : nullptr;
}

} // namespace

std::string ViewMapBuilding_Common::NormalLevelIcon(std::int32_t gameMode) {
    static const std::map<std::int32_t, std::string> icons = {
        {301, "Icon_Mission1_Defensive"}, {302, "Icon_Mission2_Duel"},     {303, "Icon_Mission3_Survival"},
        {304, "Icon_Mission4_Blitz"},     {305, "Icon_Mission5_SPY"},      {306, "Icon_Mission6_Cleaning"},
        {307, "Icon_Mission7_UAV"},       {308, "Icon_Mission8_Air_raid"},
    };
    // A mode outside 301 to 308 gives an empty string, which ShowNormal takes as "no icon
    // configured".
    auto found = icons.find(gameMode);
    return found != icons.end() ? found->second : std::string();
}

// The picture follows the position, not the match level; other positions share the general icon.
std::string ViewMapBuilding_Common::BossIcon(const MapBuilding_Boss& boss) {
    if (boss.PosId == "bx1")
        return "Icon_Boss_Common";
    if (boss.PosId == "bx2")
        return "Icon_Boss_Rare";
    if (boss.PosId == "bx3")
        return "Icon_Boss_Epic";
    return "Icon_Boss";
}

void ViewMapBuilding_Common::OnEnabled() {
    Messenger<std::string>::AddListener("BossBuildingFocused", {this, &ViewMapBuilding_Common::OnBossFocused});
}

void ViewMapBuilding_Common::OnDisabled() {
    // The new-boss ring ends with the display, so that enabling the building again does not replay
    // it.
    _privatePlayNewBossProperty.SetValue(false);
    Messenger<std::string>::RemoveListener("BossBuildingFocused", {this, &ViewMapBuilding_Common::OnBossFocused});
}

void ViewMapBuilding_Common::OnBossFocused(std::string posId) {
    if (BuildingData && BuildingData->PosId == posId)
        _privatePlayNewBossProperty.SetValue(true);
}

void ViewMapBuilding_Common::SetBuildingData(std::shared_ptr<MapBuilding_Common> record) {
    BuildingData = std::move(record);
    if (!BuildingData)
        return;
    // Both the class and the type field must say boss. A record marked Boss but of another class
    // shows nothing, since the second branch accepts only Normal.
    if (auto* boss = dynamic_cast<MapBuilding_Boss*>(BuildingData.get());
        boss && BuildingData->BuildingType == MapBuildingType::Boss)
        ShowBoss(*boss);
    else if (BuildingData->BuildingType == MapBuildingType::Normal)
        ShowNormal();
}

void ViewMapBuilding_Common::ShowNormal() {
    // A missing icon is logged and the picture left as it was; the remaining properties are still
    // filled.
    const std::string icon = NormalLevelIcon(BuildingData->GameMode);
    if (icon.empty())
        engine::Log::Error(EnumText(static_cast<GameMode>(BuildingData->GameMode)) + " icon 未配置");
    else
        _privateIconProperty.SetValue(icon);
    _privateBuildingSpriteProperty.SetValue(std::string("Build_Enemy_Base"));
    _privateIsShowFrameProperty.SetValue(true);
    _privateIsShowLevelFrameProperty.SetValue(true);
    _privateLevelProperty.SetValue(std::to_string(BuildingData->MatchLevel));
    _privateNameProperty.SetValue(LanguageManager::GetValue(EnumText(static_cast<GameMode>(BuildingData->GameMode))));
    auto profile = ProfileMgr::Get<MapBuildingProfile>();
    // Without a profile nothing is known about earlier attacks, and the building is then not
    // marked as new.
    _privateIsNewProperty.SetValue(profile && !profile->IsAttackedBuilding(BuildingData->PosId));
}

void ViewMapBuilding_Common::ShowBoss(const MapBuilding_Boss& boss) {
    _privateIconProperty.SetValue(BossIcon(boss));
    _privateBuildingSpriteProperty.SetValue(std::string("Build_boss_Base"));
    _privateIsShowFrameProperty.SetValue(true);
    _privateIsShowLevelFrameProperty.SetValue(true);
    // The match level is only the key of the row; the number shown is the row's displayLev.
    // Without a row, level and name keep their previous values.
    if (const Map_BossData* row = LevelRow<MapBossDataMgr>(boss.MatchLevel)) {
        _privateLevelProperty.SetValue(std::to_string(row->displayLev));
        _privateNameProperty.SetValue(LocalizeUtils::GetBossName(row->level));
    }
    auto profile = ProfileMgr::Get<MapBuildingProfile>();
    _privateIsNewProperty.SetValue(profile && !profile->IsAttackedBuilding(boss.PosId));
}

// Needs a record: OnTapBuilding has checked for one before it calls this.
std::string ViewMapBuilding_Common::Title() const {
    if (BuildingData->BuildingType == MapBuildingType::Boss)
        return LocalizeUtils::GetBossName(BuildingData->MatchLevel);
    return LanguageManager::GetValue(EnumText(static_cast<GameMode>(BuildingData->GameMode)));
}

void ViewMapBuilding_Common::OnTapBuilding() {
    if (!BuildingData)
        return;
    if (ViewMapController::Exist() && ViewMapController::Inst()->IsBlockBuildingTap())
        return;
    UnitsAudioHelper::PlayeUIClip("ClickBuilding");
    // Runs before the parameters are built, because it fills targetStr through the reference and
    // returns the hint.
    tipStr = GetInfoStr(targetStr);
    // The keys must match those the dialog reads and passes on to the briefing. The delegate is
    // bound to this object, so the dialog's button starts the battle of this building.
    auto param = ZarnGUI::PageParam::Hash(
        "title", Title(), "buildingIcon", _privateBuildingSpriteProperty.Value, "btnHandle",
        engine::ToValue(engine::Delegate<void()>(this, &ViewMapBuilding_Common::FocusThenStartBattle)), "icon",
        _privateIconProperty.Value, "level", _privateLevelProperty.Value, "targetStr", targetStr, "tipStr", tipStr);
    // A defence mission keeps the enemy off our airfield: its button does not say "Attack".
    if (static_cast<GameMode>(BuildingData->GameMode) == GameMode::Map_Defence)
        param->Set("btnTxt", engine::Value(LanguageManager::GetValue("Defend")));
    ZarnGUI::BubbleManager::Inst()->Show("MapDialog_Common", ZarnGUI::BubbleDirection::Auto, param.get());
}

std::string ViewMapBuilding_Common::GetInfoStr(std::string& target) const {
    // Emptied first, so that a level without a row does not keep the target of an earlier call.
    target.clear();
    if (!BuildingData)
        return {};
    const std::int32_t level = BuildingData->MatchLevel;
    using LM = LanguageManager;
    // In the modes that read a level row, only the target depends on it: a missing row leaves the
    // target empty and the intro is still returned.
    switch (static_cast<GameMode>(BuildingData->GameMode)) {
    case GameMode::Map_Defence:
        if (const auto* row = LevelRow<MapDefenceDataMgr>(level))
            target = LM::GetValue("Map_Defence_Target", row->tgtAiAmt);
        return LM::GetValue("Map_Defence_Intro");
    case GameMode::Map_Duel:
        if (const auto* row = LevelRow<MapDuelDataMgr>(level))
            target = LM::GetValue("Map_Duel_Target", row->revivalTimes + 1);
        return LM::GetValue("Map_Duel_Intro");
    case GameMode::Map_Survival:
        if (const auto* row = LevelRow<MapSurvivalDataMgr>(level))
            target = LM::GetValue("Map_Survival_Info", static_cast<std::int32_t>(row->waveList.size()));
        return LM::GetValue("Map_Survival_Intro");
    case GameMode::Map_Blitz:
        if (const auto* row = LevelRow<MapBlitzDataMgr>(level))
            target = LM::GetValue("Map_Blitz_Info", row->tgtAiAmt);
        return LM::GetValue("Map_Blitz_Intro");
    case GameMode::Map_Sweep:
        if (const auto* row = LevelRow<MapSweepDataMgr>(level))
            target = LM::GetValue("Map_Sweep_Info", row->killTgtAmt);
        return LM::GetValue("Map_Sweep_Intro");
    case GameMode::Map_Pilotless:
        if (const auto* row = LevelRow<MapPilotlessDataMgr>(level))
            target = LM::GetValue("Map_Pilotless_Info", row->targetPlaneAmt, row->targetPilotlessAmt);
        return LM::GetValue("Map_Pilotless_Intro");
    case GameMode::Map_AirRaid:
        // The text names at most the first two target kinds in the container's order. One entry
        // uses the shorter text; entries of 3 and 5 pass 3 and its name, then 5 and its name. The
        // empty check keeps begin() from being dereferenced on an empty container.
        if (const auto* row = LevelRow<MapAirRaidDataMgr>(level); row && !row->tagetAmt.empty()) {
            auto first = row->tagetAmt.begin();
            const std::string firstName = LocalizeUtils::GetGroundUnitName(EnumText(first->first), first->second);
            if (row->tagetAmt.size() == 1) {
                target = LM::GetValue("Map_AirRaid_Info1", first->second, firstName);
            } else {
                auto second = std::next(first);
                target = LM::GetValue("Map_AirRaid_Info2", first->second, firstName, second->second,
                                      LocalizeUtils::GetGroundUnitName(EnumText(second->first), second->second));
            }
        }
        return LM::GetValue("Map_AirRaid_Intro");
    case GameMode::Map_Boss: {
        // Taken from the property that ShowBoss fills, so the text uses the same name as the
        // building.
        const std::string name = _privateNameProperty.Value;
        target = LM::GetValue("Map_Boss_Info", name);
        return LM::GetValue("Map_Boss_Intro2", name, LocalizeUtils::GetResourceBaseName(BuildingData->PosId));
    }
    default:
        return {};
    }
}

// True only for a shown plane that is an experience plane and no longer usable. If the hangar, the
// plane code or a profile is missing, the answer is false and the battle may go on.
bool ViewMapBuilding_Common::TrialPlaneEnded() {
    if (!Han::Exist())
        return false;
    const std::optional<std::string> shown = Han::Inst()->CurrentPlaneCode();
    auto planes = ProfileMgr::Get<PlaneProfile>();
    auto season = ProfileMgr::Get<SeasonManualProfile>();
    return shown && planes && season && !planes->IsPlaneUsable(*shown) && season->IsExperiencePlane(*shown);
}

void ViewMapBuilding_Common::FocusThenStartBattle() {
    if (!BuildingData)
        return;
    // Tested before anything is recorded, so a refused attack leaves the building marked as new
    // and the camera where it is.
    if (TrialPlaneEnded()) {
        // The callback captures nothing, so it does not depend on this building still existing
        // when the player answers.
        ZarnGUI::DialogPage::Show("Tip", "TestFeaturedPlaneEndedMsg", "", "Ok", [] {
            if (BGMController::Exist())
                BGMController::Inst()->RecoverMainMenuVolume();
            ZarnGUI::PageMgr::HideAllPopPage(false);
            if (ZarnGUI::BubbleManager::Exist())
                ZarnGUI::BubbleManager::Inst()->HideCurrentBubble();
            ZarnGUI::PageMgr::ShowBasePage("MainPage");
        });
        return;
    }
    if (auto profile = ProfileMgr::Get<MapBuildingProfile>())
        profile->FlagAttackedBuilding(BuildingData->PosId);
    // Cleared by hand, because the mark is otherwise worked out only when a record is set.
    _privateIsNewProperty.SetValue(false);
    // Without a map controller there is no flight to wait for, so the battle starts at once.
    if (!ViewMapController::Exist()) {
        StartBattle();
        return;
    }
    ViewMapController::Inst()->FocusMissionBuilding(BuildingData->PosId, -1.0f);
    StartRoutine(WaitForFocusFinishAndThenStartBattle());
}

engine::Routine ViewMapBuilding_Common::WaitForFocusFinishAndThenStartBattle() {
    // One frame passes before the camera is polled, so the moving state is not read in the same
    // frame as the focus request.
    co_await engine::NextFrame{};
    // The wait also ends if the controller disappears, which would otherwise hold the coroutine
    // for good.
    co_await engine::WaitWhile{
        [] { return ViewMapController::Exist() && ViewMapController::Inst()->IsMovingToFocus(); }};
    co_await engine::WaitForSeconds{0.6f};
    StartBattle();
}

void ViewMapBuilding_Common::StartBattle() {
    // Checked again, because the record may have been replaced or cleared while the coroutine
    // waited.
    if (!BuildingData)
        return;
    // A battle's room is open already: a second attack, ordered while the camera flew to the
    // first building or the battle's scene was on its way, would open a second room.
    if (engine::RelayClient::InRoom())
        return;
    // This and the chest note come before the battle is started, so they record the state that
    // precedes it.
    UserProfile::Inst().TakeSnapshot();
    ViewMapController::NoteEmptyChestSlots();
    // The guide stops, but its mask stays over the map while the battle loads.
    TutorialMgr::StopWork(false);
    auto cfg = CfgDataCollection::GetTextCfg<MapBuildingCfgMgr>();
    // Without the building table the terrain falls back to the value 0.
    const auto terrain = static_cast<TerrainName>(cfg ? cfg->GetScene(BuildingData->PosId) : 0);
    CampaignBattle::StartAtMapPosition(static_cast<GameMode>(BuildingData->GameMode), BuildingData->MatchLevel, terrain,
                                       BuildingData->PosId);
}

} // namespace Zarn
