/*
 * Steps the player through a reward list one item at a time and then passes control on, either to
 * the PopPage_ChestBalance page or to the caller's action. OnBringIn reads the page parameters and
 * builds the list to display, ShowCurrentItem fills the bound properties for the current index and
 * starts the reveal, and OnTap moves the index until it runs past the end. The caller's full list
 * is kept beside the filtered one, because its tagged entries tell how much of an item was
 * converted. Both lists and the index are static, so instances of the page share them, and
 * dismissal empties both lists.
 */
#include "game/chests/pages/pop_page_chest_include.h"

#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/chests/pages/pop_page_chest_balance.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/catalogue/res_id.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/bp_prop_misc_cfg_data.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

// The name colours of the two currencies, as the game has always shown them.
constexpr engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
constexpr engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

// Gives an unset Action when the key is missing or holds a none value. OnTap stores such a none
// value when it has no handle to pass on, so absence and none have to mean the same.
PopPage_ChestInclude::Action ActionOf(PageParam& param, std::string_view key) {
    engine::Value value;
    if (!param.TryGetValue(key, value) || value.IsNone())
        return {};
    return engine::FromValue<PopPage_ChestInclude::Action>(value);
}

std::string Text(std::string_view key) {
    return Zarn::LanguageManager::GetValue(key);
}

std::string Ratio(std::int32_t own, std::int32_t need) {
    return Zarn::NumberText::Ratio(own, need);
}

} // namespace

void PopPage_ChestInclude::OnCreate() {}

// Without a "rewardContent" parameter the lists, index and handle keep their present values, and
// ShowCurrentItem decides by its range check whether there is anything to show.
void PopPage_ChestInclude::OnBringIn() {
    engine::Value content;
    if (Param.TryGetValue("rewardContent", content) && !content.IsNone()) {
        allRewardItems = engine::FromValue<Zarn::RewardListPtr>(content);
        // A null list is replaced by an empty one, because FillDisplayItems and the size check
        // below dereference the pointer unconditionally.
        if (!allRewardItems)
            allRewardItems = std::make_shared<Zarn::RewardList>();
        lastHandle = ActionOf(Param, "handle");
        isChest = Param.TryGet<bool>("isChest", false);
        FillDisplayItems();
        // Counts the full list, not the displayed one: a single blueprint plus one tagged
        // conversion entry makes two, so the summary page follows even though only one item is
        // revealed here.
        displayBalance = allRewardItems->size() > 1;
        curDisplayItemIdx = 0;
        // ShowCurrentItem returns before its own clearing when the list is empty, so the fields
        // are cleared here or the last item of an earlier opening would stay in them.
        if (displayRewardItems.empty())
            ClearItemFields();
    }
    ShowCurrentItem();
}

void PopPage_ChestInclude::OnDismiss(bool destroyed) {
    Param.Clear();
    // The list is the caller's: the chest content of the last opening is emptied this way.
    if (allRewardItems)
        allRewardItems->clear();
    // These are copies of the caller's entries, so emptying the caller's list does not touch them.
    // With this list empty, whatever index is left over fails the range check in ShowCurrentItem.
    displayRewardItems.clear();
    AbstractPage::OnDismiss(destroyed);
}

// Rebuilds the display list in the caller's order. Entries with an extra tag record conversions
// and get no reveal of their own; their amounts reach the screen through
// GetExchangedBlueprintAmount. A chest shows every untagged kind, any other reward just the kinds
// in rewardCategoryFilter.
void PopPage_ChestInclude::FillDisplayItems() {
    displayRewardItems.clear();
    for (const Zarn::RewardContentItem& item : *allRewardItems) {
        if (!item.extraTag.empty())
            continue;
        const bool shown =
            isChest || std::ranges::any_of(rewardCategoryFilter, [&](const char* kind) { return item.k1 == kind; });
        if (shown)
            displayRewardItems.push_back(item);
    }
}

// Adds up the amounts of the entries that carry one of the three conversion tags and match the id.
// An "ExBp" entry of 3 and an "ExRes" entry of 2 for the same id give 5; an untagged entry of that
// id adds nothing, and no match gives 0.
std::int32_t PopPage_ChestInclude::GetExchangedBlueprintAmount(const Zarn::RewardList& rewardList,
                                                               const std::string& k2) {
    std::int32_t sum = 0;
    for (const Zarn::RewardContentItem& item : rewardList) {
        if ((item.extraTag == "ExBp" || item.extraTag == "ExRes" || item.extraTag == "ExFJ") && item.k2 == k2)
            sum += item.amount;
    }
    return sum;
}

// Resets the fields so that each Show method needs to write only those its layout uses. A property
// that a Show method sets under a condition must be reset here, or its value would carry over to
// the next item.
void PopPage_ChestInclude::ClearItemFields() {
    _privateIconProperty.SetValue("");
    _privateNumProperty.SetValue("");
    _privateNameProperty.SetValue("");
    _privateNameColorProperty.SetValue(engine::Color::White());
    _privateIsCostProperty.SetValue(false);
    _privateIsBpPropProperty.SetValue(false);
    _privateIsBlueprintProperty.SetValue(false);
    _privateIsFJProperty.SetValue(false);
    _privateFJIconProperty.SetValue("");
    _privateMyLabelProperty.SetValue("");
    _privateCostIconProperty.SetValue("");
    _privateCostValueProperty.SetValue(0);
    _privateBpNameProperty.SetValue("");
    _privateCategorySpriteProperty.SetValue("");
    _privatePlaneLevelProperty.SetValue("");
    _privateProgressSliderProperty.SetValue(0.0f);
    _privateFillIconProperty.SetValue("");
    _privateUpgradeBlueprintProgressHintProperty.SetValue("");
    _privateHandleIconProperty.SetValue("");
    _privateHandleActiveProperty.SetValue(false);
    _privateIsOwnedProperty.SetValue(false);
    _privateIsBpEnoughProperty.SetValue(false);
    _privateBpTipsProperty.SetValue("");
    _privateStockTipProperty.SetValue("");
    _privateSubTitleProperty.SetValue("");
    _privateSubTitleColorProperty.SetValue(engine::Color::White());
    _privateHasTransformProperty.SetValue(false);
    _privateTransformIconProperty.SetValue("");
    _privateTransformValueProperty.SetValue(0);
    _privateTransformColorProperty.SetValue(engine::Color::White());
    _privateTransformTipProperty.SetValue("");
    _privateParticleNameProperty.SetValue("");
    _privateRemainingNumProperty.SetValue(0);
}

// An index outside the display list leaves the page as it is. Otherwise the order matters: clear
// first, then the remaining count and the kind's own fields, since clearing afterwards would wipe
// them.
void PopPage_ChestInclude::ShowCurrentItem() {
    if (curDisplayItemIdx < 0 || curDisplayItemIdx >= static_cast<int>(displayRewardItems.size()))
        return;
    // Taken as a copy, so the item does not depend on the static list staying unchanged while the
    // display is filled.
    const Zarn::RewardContentItem item = displayRewardItems[curDisplayItemIdx];
    ClearItemFields();
    // Counts the items still to come after this one: with three items the values are 2, 1 and 0.
    _privateRemainingNumProperty.SetValue(static_cast<std::int32_t>(displayRewardItems.size()) - curDisplayItemIdx - 1);
    // Blueprint props share the kind "R" with plain resources, so they must be tested first, or
    // they would fall through to ShowResource. That last branch also takes the kinds not named
    // here, such as "LJ" and "MK".
    if (item.k1 == "R" && Zarn::ResId::IsBlueprintProp(item.k2))
        ShowBlueprintProp(item);
    else if (item.k1 == "FJ")
        ShowPlane(item);
    else if (item.k1 == "LT")
        ShowBlueprint(item);
    else if (item.k1 == "E")
        ShowEquipment(item);
    else
        ShowResource(item);
    // Planes are shown without an amount; the other kinds get theirs here, so the Show methods
    // leave this field alone.
    _privateNumProperty.SetValue(item.k1 == "FJ" ? std::string() : Zarn::NumberText::Amount(item.amount));
    PlayRevealAnimation(item.k1 == "FJ");
}

void PopPage_ChestInclude::ShowResource(const Zarn::RewardContentItem& item) {
    _privateIsCostProperty.SetValue(true);
    const std::string name = Zarn::LocalizeUtils::GetRewardResName(item);
    _privateNameProperty.SetValue(name);
    _privateCostIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(item));
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(item));
    _privateCostValueProperty.SetValue(Zarn::ResHelper::GetResAmount(item.k2));
    _privateMyLabelProperty.SetValue(Zarn::LanguageManager::GetValue("YourGear", name));
    // The colour is chosen by the unified id, whereas the stock above is looked up with the id as
    // the reward gives it.
    const std::string id = Zarn::ResHelper::UnifyResId(item.k2);
    _privateNameColorProperty.SetValue(id == "gold" ? kYellow : id == "diamond" ? kMagenta : engine::Color::White());
}

// Shows the player's stock against a limit that depends on the player's level, and the gold
// received when part of the reward was converted.
void PopPage_ChestInclude::ShowBlueprintProp(const Zarn::RewardContentItem& item) {
    _privateIsBpPropProperty.SetValue(true);
    const std::string name = Zarn::LocalizeUtils::GetRewardResName(item);
    _privateNameProperty.SetValue(name);
    _privateCostIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(item));
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(item));
    const auto props = Zarn::CfgDataCollection::GetTextCfg<Zarn::BpPropMiscCfgData>();
    const std::int32_t own = Zarn::ResHelper::GetResAmount(item.k2);
    const std::int32_t limit = props->GetLimitAmount(item.k2, Zarn::UserProfile::Inst().Level());
    _privateUpgradeBlueprintProgressHintProperty.SetValue(Ratio(own, limit));
    // The bar is clamped because stock may exceed the limit: 30 of 40 gives 0.75, 50 of 40 gives
    // 1. A limit of zero or less would make the division meaningless, so it shows a full bar.
    _privateProgressSliderProperty.SetValue(
        limit > 0 ? std::clamp(static_cast<float>(own) / static_cast<float>(limit), 0.0f, 1.0f) : 1.0f);
    _privateFillIconProperty.SetValue(own < limit ? "Progress_Bar_Blue" : "Progress_Bar_Green");
    const std::int32_t converted = GetExchangedBlueprintAmount(*allRewardItems, item.k2);
    _privateHasTransformProperty.SetValue(converted > 0);
    _privateMyLabelProperty.SetValue(Text("StockAmount"));
    // The full-stock notice appears only if nothing was converted; otherwise the conversion tip
    // below is shown instead.
    _privateStockTipProperty.SetValue(own >= limit && converted == 0 ? Text("FullStock") : std::string());
    _privateParticleNameProperty.SetValue(Zarn::UIDataUtils::GetParticleName(item.k2));
    // Only ids with these two prefixes get a class subtitle. "LTJZ_RY" takes the random-class text
    // in place of a class name, but its colour still comes from the related category.
    if (item.k2.starts_with("LTZHK_") || item.k2.starts_with("LTJZ_")) {
        const Zarn::PlaneCategory category = Zarn::ResId::GetRelatedPlaneCategory(item.k2);
        _privateSubTitleProperty.SetValue(
            item.k2 == "LTJZ_RY"
                ? Text("RandomClass")
                : Zarn::LanguageManager::GetValue("BlueprintClass", std::string(Zarn::PlaneCategoryName(category))));
        _privateSubTitleColorProperty.SetValue(Zarn::UIDataUtils::GetBlueprintCategoryColor(category, true));
    }
    if (converted > 0) {
        _privateTransformIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite("gold", true));
        _privateTransformColorProperty.SetValue(kYellow);
        // This is the player's gold total. The gold the conversion brought stands in the tip: 5
        // converted at 20 gold each reads as 100.
        _privateTransformValueProperty.SetValue(Zarn::ResHelper::GetResAmount("gold"));
        _privateTransformTipProperty.SetValue(Zarn::LanguageManager::GetValue(
            "ExtraBlueprintCardExchangeTip", Zarn::NumberText::Count(converted * props->GetExchangeGoldAmount(item.k2)),
            name));
    }
}

// Shows the plane's name and texture, and adds the conversion fields if the full list has a tagged
// entry for the same plane. The converted amount only decides whether they appear; the figure in
// the tip is the CostValue of the plane's ReCost, in that cost's own currency.
void PopPage_ChestInclude::ShowPlane(const Zarn::RewardContentItem& item) {
    _privateIsFJProperty.SetValue(true);
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneName(item.k2));
    _privateFJIconProperty.SetValue(Zarn::UIDataUtils::GetPlaneTexturePath(item.k2));
    const std::int32_t converted = GetExchangedBlueprintAmount(*allRewardItems, item.k2);
    _privateHasTransformProperty.SetValue(converted > 0);
    if (converted <= 0)
        return;
    // The player owned the plane already: it came back as its return price.
    _privateTransformColorProperty.SetValue(kYellow);
    const auto info = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(item.k2);
    if (!info)
        return;
    const Zarn::ResCost& cost = info->ReCost;
    _privateTransformIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(cost.CostType, true));
    _privateTransformValueProperty.SetValue(Zarn::ResHelper::GetResAmount(cost.CostType));
    _privateTransformTipProperty.SetValue(Zarn::LanguageManager::GetValue(
        "OwnPlaneReward", cost.CostValue, Zarn::LocalizeUtils::GetCostTypeName(cost.CostType)));
}

// Shows blueprints by the progress of the plane they belong to. Ownership, the gauge and the top
// level together choose the bar, arrow and tip, and converted blueprints add their gold.
void PopPage_ChestInclude::ShowBlueprint(const Zarn::RewardContentItem& item) {
    _privateIsBlueprintProperty.SetValue(true);
    const std::string& code = item.k2;
    const auto levels = Zarn::ProfileMgr::Get<Zarn::PlaneLevelProfile>();
    const auto upgrades = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneUpgradeCfgData>();
    const std::int32_t level = levels->GetPlaneLevel(code);
    const bool owned = Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneOwned(code);
    _privateIsOwnedProperty.SetValue(owned);
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneName(code));
    const Zarn::PlaneCategory category = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(code);
    _privateNameColorProperty.SetValue(Zarn::UIDataUtils::GetPlaneClassTextColor(category));
    const Zarn::BlueprintGauge gauge = levels->GetBlueprintGauge(code);
    const std::int32_t own = gauge.held;
    const std::int32_t need = gauge.needed;
    // At the top level there is nothing left to upgrade, so holding enough never counts there and
    // the arrow is switched off. Below it, 12 held of 10 needed counts as enough, and so does
    // exactly 10.
    const bool enough = !gauge.atTop && own >= need;
    _privateHandleActiveProperty.SetValue(!gauge.atTop);
    _privateProgressSliderProperty.SetValue(gauge.Fill());
    _privatePlaneLevelProperty.SetValue(gauge.atTop ? Text("MaxLevel") : Zarn::LanguageManager::GetValue("Lev", level));
    _privateIsBpEnoughProperty.SetValue(enough);
    const std::int32_t converted = GetExchangedBlueprintAmount(*allRewardItems, code);
    _privateHasTransformProperty.SetValue(converted > 0);
    if (converted > 0) {
        _privateTransformColorProperty.SetValue(kYellow);
        _privateTransformIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite("gold", true));
        _privateTransformValueProperty.SetValue(Zarn::ResHelper::GetResAmount("gold"));
        // The gold per blueprint depends on the plane's class: 4 converted at 50 each gives 200 in
        // the tip.
        _privateTransformTipProperty.SetValue(Zarn::LanguageManager::GetValue(
            "ExtraBpReward", converted * upgrades->GetExchageGold(category), Text("Gold")));
    }
    // Not owning the plane outranks the count: 12 of 10 for an unowned plane is still gray with
    // the not-owned tip. An owned plane is green when it can be upgraded and blue otherwise,
    // including at the top level.
    const char* fill = !owned ? "Progress_Bar_Gray" : enough ? "Progress_Bar_Green" : "Progress_Bar_Blue";
    const char* arrow = !owned ? "Arrow_Up_Gray" : enough ? "Arrow_Up_Green" : "Arrow_Up_Blue";
    _privateFillIconProperty.SetValue(fill);
    _privateHandleIconProperty.SetValue(arrow);
    _privateBpTipsProperty.SetValue(!owned ? Text("NotOwnPlane") : enough ? Text("CanUpgrade") : std::string());
    _privateUpgradeBlueprintProgressHintProperty.SetValue(gauge.Text());
    _privateCategorySpriteProperty.SetValue(Zarn::UIDataUtils::GetBlueprintCategoryIcon(category));
    // Uses the summary page's own helper, so the choice of picture for a blueprint is made in one
    // place.
    _privateIconProperty.SetValue(PopPage_ChestBalance::RewardPicture(item));
    _privateBpNameProperty.SetValue(Zarn::LocalizeUtils::GetBpTypeName(category));
}

void PopPage_ChestInclude::ShowEquipment(const Zarn::RewardContentItem& item) {
    // Its own name under the equipment's icon; the other layouts stay cleared.
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(item));
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(item));
}

// Restarts the move, fade and scale on the image that fits the item, the raw image for planes and
// the other for the rest. If either reference is unset or the chosen object has no Graphic, it
// returns early and the sound is skipped too.
void PopPage_ChestInclude::PlayRevealAnimation(bool plane) {
    if (!img || !rawImg)
        return;
    engine::RectTransform& rect = plane ? *rawImg : *img;
    engine::Graphic* target = rect.GetGameObject().GetComponent<engine::Graphic>();
    if (target == nullptr)
        return;
    engine::Transform& transform = rect.GetTransform();
    // Both targets are stopped because the fade is registered on the graphic and the move and
    // scale on the transform. A quick tap would otherwise leave the previous item's tweens running
    // against the new ones.
    engine::Tweens::Kill(transform);
    engine::Tweens::Kill(*target);
    rect.SetAnchoredPosition(positionFrom);
    // The jump works in local space while the template gives anchored positions. So the start is
    // read back after anchoring, and only the difference is added: from (0, -80) to (0, 0) the end
    // lies 80 above the start.
    const engine::Vector3 start = transform.GetLocalPosition();
    const engine::Vector3 end =
        start + engine::Vector3{positionTo.x - positionFrom.x, positionTo.y - positionFrom.y, 0.0f};
    // These tweens run on unscaled time, so slowing or pausing the game's time scale does not hold
    // up the reveal.
    engine::Tweens::LocalJump(transform, end, jumpPower, 1, positionDuration)->SetUnscaled();
    engine::Color colour = target->GetColor();
    colour.a = alphaFrom;
    // The starting alpha is applied at once, so the new picture is not visible at its old alpha
    // before the fade's first step.
    target->SetColor(colour);
    engine::Ref<engine::Graphic> graphic(*target);
    engine::Tweens::Between(alphaFrom, alphaTo, alphaDuration,
                            [graphic](float a) {
                                // The reference is checked at each step, since the graphic may be
                                // destroyed while the fade runs. Reading the colour anew each time
                                // changes only the alpha and keeps any tint set meanwhile.
                                if (!graphic)
                                    return;
                                engine::Color c = graphic->GetColor();
                                c.a = a;
                                graphic->SetColor(c);
                            })
        ->SetEase(alphaEase)
        .SetUnscaled()
        .SetTarget(*target);
    transform.SetLocalScale({scaleFrom, scaleFrom, 1.0f});
    engine::Tweens::Scale(transform, {scaleTo, scaleTo, 1.0f}, scaleDuration)->SetEase(scaleEase).SetUnscaled();
    Zarn::UnitsAudioHelper::PlayeUIClip("BPout");
}

// Moves to the next item, or ends the page once the index passes the last one. With an empty
// display list the first tap already ends it.
void PopPage_ChestInclude::OnTap() {
    ++curDisplayItemIdx;
    if (curDisplayItemIdx < static_cast<int>(displayRewardItems.size())) {
        ShowCurrentItem();
        return;
    }
    // The action is moved out of the member before anything else runs, so a further tap cannot run
    // it again and a reopening that sets a new handle is not overwritten.
    const Action handle = lastHandle;
    lastHandle = {};
    if (displayBalance) {
        PageParam param;
        param.Set("rewardContent", engine::ToValue(allRewardItems));
        param.Set("handle", handle.IsSet() ? engine::ToValue(handle) : engine::Value());
        param.Set("isChest", engine::Value(isChest));
        // The summary page is opened before this one hides, because OnDismiss empties the very
        // list that the parameter points to. The caller's action travels along and is not run
        // here.
        PageMgr::ShowTipPage("PopPage_ChestBalance", &param);
        Hide(false);
        return;
    }
    Hide(false);
    if (handle)
        handle();
}

// Puts the index on the last item and lets OnTap step past it, so the remaining items are not
// revealed: at index 1 of 5 it becomes 4, then 5, and the page ends as after a normal last tap. An
// index already out of range is left to OnTap.
void PopPage_ChestInclude::OnTapSkip() {
    if (curDisplayItemIdx >= 0 && curDisplayItemIdx < static_cast<int>(displayRewardItems.size()))
        curDisplayItemIdx = static_cast<int>(displayRewardItems.size()) - 1;
    OnTap();
}

} // namespace ZarnGUI
