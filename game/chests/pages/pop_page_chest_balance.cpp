/*
 * Sorts a reward list into items to show and items already converted to gold, then presents them
 * in steps. OnBringIn builds the list and the tip texts, FillGrid makes one row model per item,
 * and after a short wait CreateRows starts the entry sequence, whose end reveals the closing hint.
 * OnTapClose reads that progress from the routine and the sequence to decide whether a tap is
 * ignored, speeds the rows up or closes the page. The dismissal methods then clear the texts and
 * bring the tutorial guide up to date.
 */
#include "game/chests/pages/pop_page_chest_balance.h"

#include "engine/base/number_parse.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/store/res_helper.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/ui/binding/view_image_binding.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

PopPage_ChestBalance::Action ActionOf(PageParam& param, std::string_view key) {
    engine::Value value;
    // A missing key and an explicit none both give an empty action, which the caller can test
    // before use.
    if (!param.TryGetValue(key, value) || value.IsNone())
        return {};
    return engine::FromValue<PopPage_ChestBalance::Action>(value);
}

/// The gold one chest key is worth: the amount after the colon of "CKeyExchange".
std::int32_t KeyGold() {
    const std::string& exchange = Zarn::CfgDataCollection::GetMiscCfgData()->CKeyExchange();
    // For "gold:50" the colon is at 4 and the text from 5 on is "50". Without a colon, or with
    // text that is no number after it, a key is worth 0.
    const auto colon = exchange.find(':');
    if (colon == std::string::npos)
        return 0;
    return engine::NumberParse::TryParseInt32(std::string_view(exchange).substr(colon + 1)).value_or(0);
}

} // namespace

void PopPage_ChestBalance::OnCreate() {}

// Returns the reward's own icon unless it is an "LT" item whose k2 is not a single character and
// the sprite loader finds no such sprite. Then the icon of the plane's category stands in. With no
// loader set, nothing can be checked and the own icon is kept.
std::string PopPage_ChestBalance::RewardPicture(const Zarn::RewardContentItem& item) {
    std::string icon = Zarn::UIDataUtils::GetRewardIcon(item);
    if (item.k1 != "LT" || item.k2.size() == 1 || !Zarn::ViewImageBinding::SpriteLoader ||
        Zarn::ViewImageBinding::SpriteLoader(icon, "") != nullptr)
        return icon;
    const Zarn::PlaneCategory category = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(item.k2);
    return Zarn::UIDataUtils::RewardIconNamePrefix + Zarn::UIDataUtils::GetFreeChestBlueprintIcon(category);
}

// Adds up only items with an extra tag, the ones OnBringIn leaves out of the grid, so no reward is
// both shown and counted. Three "CKey" items tagged "ExRes", at 50 gold a key, add 150. An unknown
// tag, or an "ExRes" item that is neither a key nor a blueprint prop, adds nothing.
std::int32_t PopPage_ChestBalance::ConvertedGold(const Zarn::RewardList& list) {
    const auto props = Zarn::CfgDataCollection::GetTextCfg<Zarn::BpPropMiscCfgData>();
    const auto upgrades = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneUpgradeCfgData>();
    const auto planes = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData();
    std::int32_t sum = 0;
    for (const Zarn::RewardContentItem& item : list) {
        if (item.amount < 1 || item.extraTag.empty())
            continue;
        if (item.extraTag == "ExRes") {
            if (item.k2 == "CKey")
                sum += item.amount * KeyGold();
            else if (props->IsBpProp(item.k2))
                sum += item.amount * props->GetExchangeGoldAmount(item.k2);
        } else if (item.extraTag == "ExBp") {
            sum += item.amount * upgrades->GetExchageGold(planes->GetPlaneCategory(item.k2));
        } else if (item.extraTag == "ExFJ") {
            // A plane the player had: its return price, once whatever the amount.
            if (const auto info = planes->GetPlaneEtcInfo(item.k2))
                sum += info->ReCost.CostValue;
        }
    }
    return sum;
}

void PopPage_ChestBalance::OnBringIn() {
    // The closing hint stays hidden until the entry sequence has ended.
    _privateShowTipProperty.SetValue(false);
    rwdTag = Param.TryGet<std::string>("rwdTag", "");
    engine::Value content;
    if (!Param.TryGetValue("rewardContent", content) || content.IsNone())
        return;
    const Zarn::RewardListPtr list = engine::FromValue<Zarn::RewardListPtr>(content);
    allChestItems.clear();
    if (list) {
        for (const Zarn::RewardContentItem& item : *list) {
            // Tagged items were turned into gold and appear only through the converted sum below.
            if (item.extraTag.empty() && item.amount > 0)
                allChestItems.push_back(item);
        }
        // A sum of zero leaves the tip text alone; OnDismiss has emptied it after the previous
        // showing.
        if (const std::int32_t gold = ConvertedGold(*list); gold >= 1)
            _privateTransformTipProperty.SetValue(
                Zarn::LanguageManager::GetValue("ExtraItemConvert", Zarn::NumberText::Count(gold)));
    }
    // Gold and diamonds say what the player holds with them, as the top bar will once the summary
    // closes.
    std::string totals;
    // This order fixes the text: gold comes first even if the list has diamonds before it. Each
    // currency appears once, however many items carry it.
    for (const char* currency : {"gold", "diamond"}) {
        const auto found =
            std::find_if(allChestItems.begin(), allChestItems.end(), [currency](const Zarn::RewardContentItem& item) {
                // Ids are unified before comparing, so a currency listed under another spelling of
                // its id is still found.
                return Zarn::ResHelper::UnifyResId(item.k2) == currency;
            });
        if (found == allChestItems.end())
            continue;
        // The amount is what the player holds now, not what this reward pays.
        const std::string part = Zarn::LocalizeUtils::GetRewardResName(*found) + " " +
                                 Zarn::NumberText::Count(Zarn::ResHelper::GetResAmount(currency));
        totals += (totals.empty() ? "" : " · ") + part;
    }
    _privateTotalsTipProperty.SetValue(totals.empty() ? std::string()
                                                      : Zarn::LanguageManager::GetValue("RewardTotals", totals));
    lastHandle = ActionOf(Param, "handle");
    _privateIsChestProperty.SetValue(Param.TryGet<bool>("isChest", false));
    FillGrid();
}

void PopPage_ChestBalance::FillGrid() {
    // Eight items is the switch: seven still use viewSize_1.
    const engine::Vector2 size = allChestItems.size() >= 8 ? viewSize_2 : viewSize_1;
    _privateViewSizeProperty.SetValue({size.x, size.y, 0.0f});
    if (viewRect)
        viewRect->SetSizeDelta(size);
    // A few rewards stand larger in the middle of the screen; a full grid keeps its size.
    constexpr std::size_t kFew = 3;
    constexpr float kFewScale = 1.3f;
    if (scroll) {
        // Three items are drawn at 1.3, four already at 1.0.
        const float scale = allChestItems.size() <= kFew ? kFewScale : 1.0f;
        scroll->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    _privateBalanceList.Clear();
    for (const Zarn::RewardContentItem& item : allChestItems) {
        auto row = std::make_shared<ChestBalanceItemModel>();
        const bool blueprint = item.k1 == "LT";
        row->IsBlueprintProperty().SetValue(blueprint);
        if (blueprint)
            row->CategorySpriteProperty().SetValue(Zarn::UIDataUtils::GetBlueprintCategoryIcon(
                Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(item.k2)));
        const bool plane = item.k1 == "FJ";
        row->IsFJProperty().SetValue(plane);
        // An "LT" item with a longer k2 is a sheet, while a single character such as "S" stays a
        // blueprint shown as a plain picture. Exactly one of the plane, sheet and picture flags
        // ends up set.
        const bool sheet = blueprint && item.k2.size() > 1;
        row->IsSheetProperty().SetValue(sheet);
        row->IsPictureProperty().SetValue(!plane && !sheet);
        row->NumProperty().SetValue("×" + Zarn::NumberText::Count(item.amount));
        row->NameProperty().SetValue(Zarn::LocalizeUtils::GetRewardResName(item));
        // A plane uses its own texture property, so the ordinary icon and the particle are
        // emptied, and the other way round for the rest.
        if (plane) {
            row->IconProperty().SetValue("");
            row->FJIconProperty().SetValue(Zarn::UIDataUtils::GetPlaneTexturePath(item.k2));
            row->ParticleNameProperty().SetValue("");
        } else {
            row->IconProperty().SetValue(RewardPicture(item));
            row->FJIconProperty().SetValue("");
            row->ParticleNameProperty().SetValue(Zarn::UIDataUtils::GetParticleName(item.k2));
        }
        _privateBalanceList.Add(row);
    }
    // A wait left over from an earlier fill would start a second entry sequence over the new rows.
    if (routine.IsRunning())
        StopRoutine(routine);
    routine = StartRoutine(CreateRows());
}

engine::Routine PopPage_ChestBalance::CreateRows() {
    // Gives the view time to build its rows from the list before they are animated. OnTapClose
    // ignores taps for as long as this wait runs.
    co_await engine::WaitForSecondsRealtime{0.2f};
    StartEntrySequence();
}

void PopPage_ChestBalance::StartEntrySequence() {
    if (tweenSequence)
        tweenSequence->Kill();
    tweenSequence = engine::Tweens::NewSequence();
    // Each row pops in after the one before; the rows exist since the list's first frame.
    if (scroll) {
        const engine::Transform& grid = scroll->GetTransform();
        for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
            engine::Transform& row = grid.GetChild(i);
            // Inactive children are skipped, so they add no empty gap to the sequence.
            if (!row.GetGameObject().IsActiveSelf())
                continue;
            // The row is set to zero here, not when its turn comes; otherwise later rows would
            // stand at full size while the first ones pop in.
            row.SetLocalScale({0.0f, 0.0f, 1.0f});
            // Appended tweens run one after another: five rows take 5 × 0.12 s, and with the
            // closing interval of 0.05 s the hint comes after 0.65 s.
            tweenSequence->Append(engine::Tweens::Scale(row, {1.0f, 1.0f, 1.0f}, 0.12f));
        }
    }
    tweenSequence->AppendInterval(0.05f);
    tweenSequence->SetUnscaled().OnComplete([this] { OnAminComplete(); });
    tweenSequence->SetTarget(GetGameObject());
}

void PopPage_ChestBalance::OnAminComplete() {
    _privateShowTipProperty.SetValue(true);
    engine::Graphic* text = tapTxt ? tapTxt->GetGameObject().GetComponent<engine::Graphic>() : nullptr;
    if (text == nullptr)
        return;
    // The fade runs on after this method returns, so it keeps a checked reference and does nothing
    // once the text is gone.
    engine::Ref<engine::Graphic> hint(*text);
    engine::Color colour = hint->GetColor();
    colour.a = 0.0f;
    hint->SetColor(colour);
    engine::Tweens::Between(0.0f, 1.0f, 1.0f,
                            [hint](float a) {
                                if (!hint)
                                    return;
                                // Reads the colour afresh at each step and changes only the alpha,
                                // so a colour set meanwhile is kept.
                                engine::Color c = hint->GetColor();
                                c.a = a;
                                hint->SetColor(c);
                            })
        ->SetUnscaled()
        .SetTarget(*hint);
}

void PopPage_ChestBalance::OnTapClose() {
    // The rows have not begun to appear yet, so there is nothing to speed up and the tap is
    // dropped.
    if (routine.IsRunning())
        return;
    // The lessons' reward pages wait until the server has the stage as reached, which is what
    // gives the keys or parts they show; a tap before that asks again.
    if (Zarn::HangarGuider::Exist()) {
        const Zarn::TutorialStep step = Zarn::HangarGuider::Inst()->Step();
        // Only these two steps map to a stage; any other step gives NULL_ and the tap goes on to
        // the checks below.
        const Zarn::TutorialStage stage = step == Zarn::TutorialStep::OpenChestByKey_02
                                              ? Zarn::TutorialStage::OpenChestByKey
                                          : step == Zarn::TutorialStep::Laboratory_04 ? Zarn::TutorialStage::Laboratory
                                                                                      : Zarn::TutorialStage::NULL_;
        const auto progress = Zarn::ProfileMgr::Get<Zarn::TutorialProfile>();
        if (stage != Zarn::TutorialStage::NULL_ && progress && !progress->IsWaitComplete(stage) &&
            !progress->IsComplete(stage)) {
            progress->CompleteStage(stage, 0);
            return;
        }
    }
    if (tweenSequence && tweenSequence->IsPlaying()) {
        tweenSequence->SetSpeed(timeScale);
        // Dropping the handle makes the next tap skip this branch and close the page, even if the
        // faster sequence has not ended.
        tweenSequence.reset();
        return;
    }
    if (BubbleManager::Exist())
        BubbleManager::Inst()->DisableCheckThisFrame = true;
    Hide(true);
    // Copied and cleared before the call, so the callback runs once, and a new one set while it
    // runs is not wiped afterwards.
    const Action handle = lastHandle;
    lastHandle = {};
    if (handle)
        handle();
    // The academy's first reward closes here; the guide goes on to the academy's close button.
    if (Zarn::HangarGuider::Exist() && Zarn::HangarGuider::Inst()->CurStateIs(Zarn::TutorialStep::PilotAcademy_03))
        Zarn::HangarGuider::Inst()->EnterStep(Zarn::TutorialStep::PilotAcademy_04);
}

void PopPage_ChestBalance::OnDismiss(bool destroyed) {
    // Taken before the base class starts the dismissal, because the guide may move on in response.
    // OnFinishDismiss compares against it.
    _guideStepAtDismiss = Zarn::HangarGuider::Exist() ? Zarn::HangarGuider::Inst()->Step() : Zarn::TutorialStep::None;
    Param.Clear();
    _privateTransformTipProperty.SetValue("");
    _privateTotalsTipProperty.SetValue("");
    if (tapTxt) {
        // Ends a hint fade still under way by completing the tweens on the text.
        if (engine::Graphic* text = tapTxt->GetGameObject().GetComponent<engine::Graphic>())
            engine::Tweens::Complete(*text);
    }
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_ChestBalance::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    // The guide hears the dismissal as it starts; this finishes a step that it did not hear. A step
    // entered by this very dismissal (the laboratory's reward closing at 1803 enters 1804) is not it.
    if (Zarn::HangarGuider::Exist()) {
        Zarn::HangarGuider* guide = Zarn::HangarGuider::Inst();
        const Zarn::TutorialStep step = guide->Step();
        const bool waits = step == Zarn::TutorialStep::OpenChest_05 || step == Zarn::TutorialStep::OpenChestByKey_05 ||
                           step == Zarn::TutorialStep::Laboratory_05;
        // With OpenChest_05 both at the start and at the end of the dismissal, the guide has not
        // moved and is completed here. If the step differs, it has moved on and is left alone.
        if (waits && step == _guideStepAtDismiss)
            guide->CompleteCurrentState();
    }
    _guideStepAtDismiss = Zarn::TutorialStep::None;
    // Sent last, so listeners find the guide already past the finished step. Having no listener is
    // allowed.
    Zarn::Messenger<>::Broadcast("ChestBalancePageDismissed", Zarn::MessengerMode::DontRequireListener);
}

} // namespace ZarnGUI
