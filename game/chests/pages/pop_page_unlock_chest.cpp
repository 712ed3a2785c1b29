#include "game/chests/pages/pop_page_unlock_chest.h"

#include "engine/scene/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/chests/battle_chest_profile.h"
#include "game/chests/chest_workflows.h"
#include "game/chests/pages/amount_range_text.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_cost.h"
#include "game/store/res_helper.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <cmath>

namespace ZarnGUI {
namespace {

constexpr const char* kStoreKey = "PopPage_UnlockChest";
// Past the privilege states the season section shows (0 to 4): the section is hidden.
constexpr std::int32_t kNoPrivilegeSection = 5;

std::string Duration(double seconds) {
    return Zarn::TimeFormatter::FormatTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1);
}

std::string Range(const Zarn::IntValueRange& range) {
    return AmountRangeText(range, "~");
}

} // namespace

void PopPage_UnlockChest::OnCreate() {
    if (bgRect)
        _bgSize = bgRect->GetSizeDelta();
    if (leastRect)
        _leastHeight = leastRect->GetSizeDelta().y;
    if (bpCardTipRect)
        _bpCardTipHeight = bpCardTipRect->GetSizeDelta().y;
    if (seasonManualRect)
        _seasonManualHeight = seasonManualRect->GetSizeDelta().y;
}

void PopPage_UnlockChest::OnBringIn() {
    Refresh();
}

void PopPage_UnlockChest::OnDismiss(bool destroyed) {
    _ticking = false;
    Param.Clear();
    AbstractPage::OnDismiss(destroyed);
}

bool PopPage_UnlockChest::StillValid() {
    // The chest may have been opened while the page waited on the way back (the store it sent
    // the player to, a chest opened from its slot): an empty slot has nothing to unlock.
    std::string slot = Param.TryGet<std::string>("slotId", "");
    if (slot.empty())
        slot = Zarn::SGData::GetString(kStoreKey, _slotId);
    const auto chest = slot.empty() ? nullptr : Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->GetBattleChest(slot);
    return chest != nullptr && chest->chestId >= 1;
}

void PopPage_UnlockChest::UpdateLayout() {
    if (!bgRect)
        return;
    float height = _bgSize.y;
    if (!LeastShow())
        height -= _leastHeight + kSpacing;
    if (HasBPCard() == -1)
        height -= _bpCardTipHeight + kSpacing;
    if (PrivilegeState() < 1 || PrivilegeState() > 3)
        height -= _seasonManualHeight + kSpacing;
    bgRect->SetSizeDelta({_bgSize.x, height});
}

void PopPage_UnlockChest::RelayoutStackOnChange() {
    // A section that goes carries no layout piece of its own, so its going does not lay the
    // stack out again, and the row of buttons at the panel's foot would cover the timer. The
    // sections follow their flags a little after the refresh: the stack is laid out again
    // whenever the set of shown sections changes.
    engine::RectTransform* stack = leastRect ? leastRect->GetParentRect() : nullptr;
    if (stack == nullptr)
        return;
    std::uint32_t shown = 0;
    engine::Transform& sections = stack->GetTransform();
    for (std::size_t i = 0; i < sections.ChildCount() && i < 32; ++i)
        if (sections.GetChild(i).GetGameObject().IsActiveSelf())
            shown |= 1u << i;
    if (shown == _shownSections)
        return;
    _shownSections = shown;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*stack);
}

void PopPage_UnlockChest::SetKeys(double seconds) {
    const std::int32_t keys = Zarn::CfgDataCollection::GetTextCfg<Zarn::ChestCfgData>()->GetNeedKeyAmt(seconds);
    _privateKeyEnoughProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->GetOwnKeyAmt() >= keys);
    _privateKeyValProperty.SetValue(Zarn::NumberText::Amount(keys));
}

void PopPage_UnlockChest::Refresh() {
    _ticking = false;
    std::string slot = Param.TryGet<std::string>("slotId", "");
    if (slot.empty())
        slot = Zarn::SGData::PopString(kStoreKey, "");
    if (slot.empty())
        return;
    _slotId = slot;
    const auto profile = Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>();
    _chest = profile->GetBattleChest(_slotId);
    // A slot whose chest was taken keeps a record with no chest in it: there is nothing to unlock.
    if (_chest && _chest->chestId < 1)
        _chest.reset();
    if (!_chest)
        return;
    const auto seasons = Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>();
    const bool seasonActive =
        seasons && seasons->GetSeasonAtGivenTime(Zarn::TimeManager::InstAC()->ServerTimestamp()) != nullptr;
    const bool timing = _chest->RealtimeState() == Zarn::BattleChestState::Timing;
    const bool queued = timing && _chest->IsWaiting();
    _privateChestStateProperty.SetValue(queued ? 1 : static_cast<std::int32_t>(_chest->RealtimeState()));
    _privateLeagueStrProperty.SetValue(Zarn::UIDataUtils::GetChestLeagueTitle(_chest.get()));
    _privateChestNameProperty.SetValue(Zarn::LocalizeUtils::GetChestName(_chest->chestId));
    _privateChestIconProperty.SetValue(Zarn::UIDataUtils::GetChestIcon(_chest->chestId));
    const auto leagues = Zarn::CfgDataCollection::GetTextCfg<Zarn::ChestLeagueCfgData>();
    _privateGoldStrProperty.SetValue(Range(leagues->GetRewardGoldAmountRangeByLeague(_chest->league, _chest->chestId)));
    _privateChipStrProperty.SetValue(Range(leagues->GetRewardChipAmountRangeByLeague(_chest->league, _chest->chestId)));
    _privateBpStrProperty.SetValue(
        std::to_string(leagues->GetRewardBlueprintAmountByLeague(_chest->league, _chest->chestId)));
    const auto chests = Zarn::CfgDataCollection::GetTextCfg<Zarn::ChestCfgData>();
    const auto least = chests->CalcAtLeastRewardBlueprint(_chest->chestId, _chest->league);
    int row = 0;
    for (const auto& [category, count] : least) {
        auto item = Zarn::UIBindingHelper::GetItem(row++, _privateLeastList);
        item->SetUp(category, count);
        item->SetActive(true);
    }
    PageHepler::RemoveMoreoutItem(row, &_privateLeastList);
    _privateLeastShowProperty.SetValue(!least.empty());
    if (!timing || queued) {
        const std::int32_t price = profile->GetAdvancePrice(_slotId);
        _privateAdvancePriceProperty.SetValue(price);
        _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::GetResAmount("diamond") >= price);
        const bool anyCountdown = profile->IsAnyOneCountingDown();
        _privateAnyCountdownProperty.SetValue(anyCountdown);
        _privateUnlockTimeProperty.SetValue(Duration(_chest->RealSustain()));
        SetKeys(_chest->RealSustain());
        const auto season = Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
        std::int32_t privilege = 4;
        if (!seasonActive)
            privilege = 0;
        else if (!season || !season->HasPrivilege())
            privilege = 1;
        else if (anyCountdown)
            privilege = _chest->waitTime > 0 ? 3 : 2;
        _privatePrivilegeStateProperty.SetValue(privilege);
    } else {
        _privateAnyCountdownProperty.SetValue(false);
        _privatePrivilegeStateProperty.SetValue(4);
        _ticking = true;
        _secondTimer = 0.0f;
        RefreshPerSec();
    }
    _privateHasBPCardProperty.SetValue(chests->HasBpCardProb(_chest->chestId, _chest->league));
    // Only the pilot's very first chest opens free; a later chest of the same kind costs keys.
    _privateFreeOpenProperty.SetValue(_chest->chestId == Zarn::CfgDataCollection::GetMiscCfgData()->FirstChestId() &&
                                      Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->FirstWoodChest());
    // A chest that opens free needs no queue: the pass's offer would only crowd its one button.
    if (_privateFreeOpenProperty.Value)
        _privatePrivilegeStateProperty.SetValue(kNoPrivilegeSection);
    UpdateLayout();
}

void PopPage_UnlockChest::OnFrame() {
    RelayoutStackOnChange();
    if (!_ticking)
        return;
    _secondTimer += engine::Time::UnscaledDeltaTime();
    if (_secondTimer >= 1.0f) {
        _secondTimer -= 1.0f;
        RefreshPerSec();
    }
}

void PopPage_UnlockChest::RefreshPerSec() {
    if (!_chest || _chest->RealtimeState() != Zarn::BattleChestState::Timing)
        return;
    const std::int32_t price = Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->GetAdvancePrice(_slotId);
    _privateAdvancePriceProperty.SetValue(price);
    _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::GetResAmount("diamond") >= price);
    const double left = _chest->Time2Finish();
    _privateLeftTimeProperty.SetValue(Duration(left));
    SetKeys(std::trunc(left));
    if (left <= 0.0) {
        _ticking = false;
        Hide(false);
    }
}

void PopPage_UnlockChest::OnTapUnlock() {
    if (_slotId.empty()) {
        Zarn::UnitsAudioHelper::PlayeUIClip("BtnClip01");
        return;
    }
    Zarn::UnitsAudioHelper::PlayeUIClip("cheststartunlock");
    Zarn::BattleChestProfile::UnlockChest(_slotId);
    Hide(true);
}

void PopPage_UnlockChest::OnTapOpen() {
    if (_slotId.empty())
        return;
    const std::string slot = _slotId;
    Zarn::PurchaseWorkflow::Inst().StartPurchase(
        Zarn::ResCost("diamond", AdvancePrice()),
        Zarn::PurchaseWorkflow::Action([slot] { Zarn::ChestWorkflows::Workflow_OpenBattleChest(slot, false); }));
    Hide(true);
}

void PopPage_UnlockChest::OnTapOpenByKey() {
    if (_slotId.empty())
        return;
    if (!FreeOpen() && !KeyEnough()) {
        TipsMgr::Inst()->Create("NotEnoughKey", Zarn::UIDataUtils::RED_TXT_COLOR);
        return;
    }
    // The guide's chest steps end on this action: the first chest opens for free, the key lesson's with keys.
    if (Zarn::HangarGuider::Exist()) {
        Zarn::HangarGuider* guide = Zarn::HangarGuider::Inst();
        if (guide->CurStateIs(Zarn::TutorialStep::OpenChest_04) ||
            (guide->CurStateIs(Zarn::TutorialStep::OpenChestByKey_05) &&
             !Zarn::ProfileMgr::Get<Zarn::TutorialProfile>()->IsComplete(Zarn::TutorialStage::OpenChestByKey)))
            guide->CompleteCurrentState();
    }
    Zarn::ChestWorkflows::Workflow_OpenBattleChest(_slotId, true);
    Hide(true);
}

void PopPage_UnlockChest::ClickPropInfo() {
    if (!_chest)
        return;
    PageParam param;
    param.Set("ChestId", engine::Value(_chest->chestId));
    PageMgr::ShowPopPage("PopPage_PropInfoPage", &param);
}

void PopPage_UnlockChest::GetPrivilege() {
    if (!Zarn::GameFuncMgr::IsSeasonManualUnlock()) {
        TipsMgr::Inst()->Create("SeasonGuideUnlockTip", engine::Color::Clear());
        return;
    }
    Zarn::SGData::Put(kStoreKey, engine::Value(_slotId));
    PageHepler::ToStore(PageHepler::StoreType::SeasonManual);
}

void PopPage_UnlockChest::UnlockInQueue() {
    const auto season = Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
    if (_slotId.empty() || !season || !season->HasPrivilege())
        return;
    engine::Ref<PopPage_UnlockChest> page(*this);
    Zarn::AsyncRPCExtensions::OnRequestSuccess(Zarn::BattleChestProfile::JoinUnlockQueue(_slotId),
                                               [page](const Zarn::JsonRPCResult&) {
                                                   if (page)
                                                       page->Refresh();
                                               });
}

} // namespace ZarnGUI
