/*
 * Fills a bubble for one stage reward from the page's parameters, the reward table and the
 * activity's record, and claims the reward on a tap. OnBringIn and OnRefresh both run Fill, which
 * sets the mode, stage and state that OnTapBubble later relies on. Two officer modes keep their
 * stage rewards in their own records; other modes are looked up in the limited-time profile.
 */
#include "game/missions/battle/battle_act_stage_rwd_bubble.h"

#include "game/missions/battle/officer/gm_officer_profile.h"

#include "engine/base/enum_types.h"
#include "engine/reflect/function_value.h"
#include "game/battle/modes/game_mode.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/missions/battle/limited_time_activity_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {
namespace {

using Zarn::GameMode;

constexpr std::int32_t kClaimable = 1;

// The reward table is keyed by the enum member's name, not by its number.
std::string ModeName(GameMode mode) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(GameMode), static_cast<std::int64_t>(mode)));
}

} // namespace

void BattleActStageRwdBubble::OnCreate() {}

void BattleActStageRwdBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    Fill();
}

void BattleActStageRwdBubble::OnRefresh() {
    AbstractBubble::OnRefresh();
    Fill();
}

void BattleActStageRwdBubble::Fill() {
    // This switch belongs to the shared bubble manager and outlives the bubble, so OnDismiss has
    // to turn it off again.
    BubbleManager::Inst()->DisableCheckEveryFrame = Param.TryPopGet<bool>("hasReward", false);
    _privateTipProperty.SetValue(Param.TryPopGet<std::string>("tip"));
    gameMode =
        static_cast<GameMode>(Param.TryPopGet<std::int32_t>("gameMode", static_cast<std::int32_t>(GameMode::Null)));
    stage = Param.TryPopGet<std::int32_t>("stage", 0);
    _privateMaskableProperty.SetValue(Param.TryPopGet<bool>("mask", false));
    // Presence is noted apart from the value, so the bubble is moved only when a position came
    // with the parameters.
    _hasWorldPos = Param.ContainsKey("wPos");
    _worldPos = Param.TryPopGet<engine::Vector3>("wPos");
    // Dropped before the lookup, so a refresh that brings no new callback cannot call the one from
    // an earlier filling.
    handle = nullptr;
    engine::Value callback;
    if (Param.TryGetValue("handle", callback)) {
        Param.Remove("handle");
        handle = callback.AsObject<engine::FunctionValue>();
    }
    // Without a mode there is no record or table row to ask, so the tip given by the page stays.
    if (gameMode == GameMode::Null)
        return;
    if (const Zarn::RewardContentItem* reward =
            Zarn::CfgDataCollection::Get<Zarn::BattleActivityEtcRwdCfgData>()->GetStageRewardDetail(ModeName(gameMode),
                                                                                                    stage)) {
        _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(*reward));
        _privateAmountProperty.SetValue(reward->amount);
    }
    // The record decides the tip from here on and replaces the page's text. Every status other
    // than 1 is shown as state 0 with the win text, which for stage 3 ends in "3".
    if (StageStatus() == kClaimable) {
        _privateStateProperty.SetValue(kClaimable);
        _privateTipProperty.SetValue(Zarn::LanguageManager::GetValue("ClickToReceive"));
        return;
    }
    _privateStateProperty.SetValue(0);
    _privateTipProperty.SetValue(Zarn::LanguageManager::GetValue("WinField") + std::to_string(stage));
}

std::shared_ptr<Zarn::GM_OfficerProfile> BattleActStageRwdBubble::OfficerRecord() const {
    if (gameMode == Zarn::GameMode::ColSato)
        return Zarn::ProfileMgr::Get<Zarn::GM_ColSatoProfile>();
    if (gameMode == Zarn::GameMode::LtGenVictor)
        return Zarn::ProfileMgr::Get<Zarn::GM_LtGenVictorProfile>();
    return nullptr;
}

std::int32_t BattleActStageRwdBubble::StageStatus() const {
    if (const auto officer = OfficerRecord())
        return static_cast<std::int32_t>(officer->GetStageRewardStatus(stage));
    return Zarn::ProfileMgr::Get<Zarn::LimitedTimeActivityProfile>()->GetRecord(gameMode).GetStageRewardStatus(stage);
}

void BattleActStageRwdBubble::PlaceArrowAndBody() {
    // The page points the bubble at the stage's mark on its bar rather than at the tapped row.
    if (_hasWorldPos)
        GetTransform().SetPosition(_worldPos);
    AbstractBubble::PlaceArrowAndBody();
}

void BattleActStageRwdBubble::OnTapBubble() {
    // Tests the state shown by the last Fill, not the record's current one. A tap in any other
    // state just closes the bubble.
    if (State() == kClaimable) {
        if (const auto officer = OfficerRecord())
            officer->ReceiveStageReward(stage);
        else if (Zarn::LimitedTimeActivityProfile::IsRelativeMode(gameMode))
            Zarn::ProfileMgr::Get<Zarn::LimitedTimeActivityProfile>()->GetRecord(gameMode).ReceiveStageReward(stage);
        // The member is emptied before the call, so neither a second tap nor a callback that leads
        // back here can run it twice.
        if (const std::shared_ptr<engine::FunctionValue> once = std::exchange(handle, nullptr))
            once->Call({});
    }
    Hide(false);
}

void BattleActStageRwdBubble::OnDismiss(bool destroyed) {
    BubbleManager::Inst()->DisableCheckEveryFrame = false;
    AbstractBubble::OnDismiss(destroyed);
}

} // namespace ZarnGUI
