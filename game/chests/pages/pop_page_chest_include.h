#pragma once

#include "engine/base/delegate.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"
#include "game/chests/reward_content_item.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Graphic;
class RectTransform;
} // namespace engine

namespace ZarnGUI {

/// Reveals a reward one item at a time, each jumping in with a sound: a resource with the player's
/// new total, a blueprint prop with its stock against the limit, a plane, a plane's blueprints with
/// the progress to its next level, or an equipment. A tap shows the next item; after the last it
/// hands the whole reward to the summary page when there was more than one item, or closes and
/// runs the caller's action. Skip jumps to the end.
///
/// Every display writes each field it shows and clears the ones it does not use, so nothing of the
/// item before stays on screen.
class PopPage_ChestInclude : public AbstractPage {
public:
    using Action = engine::Delegate<void()>;

    /// The kinds shown when the reward is not a chest's contents.
    static constexpr std::array<const char*, 6> rewardCategoryFilter = {"R", "LT", "LJ", "MK", "FJ", "E"};

    // Set in the page's template: the two image targets and the reveal animation.
    engine::Ref<engine::RectTransform> img;
    engine::Ref<engine::RectTransform> rawImg;
    engine::Vector2 positionFrom{0.0f, -80.0f};
    engine::Vector2 positionTo{0.0f, 0.0f};
    float positionDuration = 0.35f;
    float jumpPower = 100.0f;
    float alphaFrom = 0.0f;
    float alphaTo = 1.0f;
    float alphaDuration = 0.25f;
    engine::Ease alphaEase = engine::Ease::Linear;
    float scaleFrom = 0.4f;
    float scaleTo = 1.0f;
    float scaleDuration = 0.35f;
    engine::Ease scaleEase = engine::Ease::OutBack;

    std::string Icon() const { return _privateIconProperty.Value; }
    std::string Num() const { return _privateNumProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    engine::Color NameColor() const { return _privateNameColorProperty.Value; }
    bool IsCost() const { return _privateIsCostProperty.Value; }
    bool IsBpProp() const { return _privateIsBpPropProperty.Value; }
    bool IsBlueprint() const { return _privateIsBlueprintProperty.Value; }
    bool IsFJ() const { return _privateIsFJProperty.Value; }
    std::string FJIcon() const { return _privateFJIconProperty.Value; }
    std::string MyLabel() const { return _privateMyLabelProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    std::int32_t CostValue() const { return _privateCostValueProperty.Value; }
    std::int32_t RemainingNum() const { return _privateRemainingNumProperty.Value; }
    std::string BpName() const { return _privateBpNameProperty.Value; }
    std::string CategorySprite() const { return _privateCategorySpriteProperty.Value; }
    std::string PlaneLevel() const { return _privatePlaneLevelProperty.Value; }
    float ProgressSlider() const { return _privateProgressSliderProperty.Value; }
    std::string FillIcon() const { return _privateFillIconProperty.Value; }
    std::string UpgradeBlueprintProgressHint() const { return _privateUpgradeBlueprintProgressHintProperty.Value; }
    std::string HandleIcon() const { return _privateHandleIconProperty.Value; }
    bool HandleActive() const { return _privateHandleActiveProperty.Value; }
    bool IsOwned() const { return _privateIsOwnedProperty.Value; }
    bool IsBpEnough() const { return _privateIsBpEnoughProperty.Value; }
    std::string BpTips() const { return _privateBpTipsProperty.Value; }
    std::string StockTip() const { return _privateStockTipProperty.Value; }
    std::string SubTitle() const { return _privateSubTitleProperty.Value; }
    engine::Color SubTitleColor() const { return _privateSubTitleColorProperty.Value; }
    bool HasTransform() const { return _privateHasTransformProperty.Value; }
    std::string TransformIcon() const { return _privateTransformIconProperty.Value; }
    std::int32_t TransformValue() const { return _privateTransformValueProperty.Value; }
    engine::Color TransformColor() const { return _privateTransformColorProperty.Value; }
    std::string TransformTip() const { return _privateTransformTipProperty.Value; }
    std::string ParticleName() const { return _privateParticleNameProperty.Value; }
    bool ShowSkip() const { return _privateShowSkipProperty.Value; }

    void OnTap();
    void OnTapSkip();

    static const Zarn::RewardList& DisplayRewardItems() { return displayRewardItems; }
    static int CurDisplayItemIdx() { return curDisplayItemIdx; }
    /// What the extra-tag items of the list converted of one id.
    static std::int32_t GetExchangedBlueprintAmount(const Zarn::RewardList& rewardList, const std::string& k2);

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void FillDisplayItems();
    void ShowCurrentItem();
    /// The fields every display sets; each display then fills its own.
    void ClearItemFields();
    void ShowResource(const Zarn::RewardContentItem& item);
    void ShowBlueprintProp(const Zarn::RewardContentItem& item);
    void ShowPlane(const Zarn::RewardContentItem& item);
    void ShowBlueprint(const Zarn::RewardContentItem& item);
    void ShowEquipment(const Zarn::RewardContentItem& item);
    void PlayRevealAnimation(bool plane);

    // One copy for every instance of the page: the list is the caller's own.
    static inline Zarn::RewardListPtr allRewardItems;
    static inline Zarn::RewardList displayRewardItems;
    static inline int curDisplayItemIdx = 0;

    bool displayBalance = true;
    bool isChest = false;
    Action lastHandle;

    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNumProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::ColorProperty _privateNameColorProperty;
    Zarn::BoolProperty _privateIsCostProperty;
    Zarn::BoolProperty _privateIsBpPropProperty;
    Zarn::BoolProperty _privateIsBlueprintProperty;
    Zarn::BoolProperty _privateIsFJProperty;
    Zarn::Property<std::string> _privateFJIconProperty;
    Zarn::Property<std::string> _privateMyLabelProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::IntProperty _privateCostValueProperty;
    Zarn::IntProperty _privateRemainingNumProperty;
    Zarn::Property<std::string> _privateBpNameProperty;
    Zarn::Property<std::string> _privateCategorySpriteProperty;
    Zarn::Property<std::string> _privatePlaneLevelProperty;
    Zarn::FloatProperty _privateProgressSliderProperty;
    Zarn::Property<std::string> _privateFillIconProperty;
    Zarn::Property<std::string> _privateUpgradeBlueprintProgressHintProperty;
    Zarn::Property<std::string> _privateHandleIconProperty;
    Zarn::BoolProperty _privateHandleActiveProperty;
    Zarn::BoolProperty _privateIsOwnedProperty;
    Zarn::BoolProperty _privateIsBpEnoughProperty;
    Zarn::Property<std::string> _privateBpTipsProperty;
    Zarn::Property<std::string> _privateStockTipProperty;
    Zarn::Property<std::string> _privateSubTitleProperty;
    Zarn::ColorProperty _privateSubTitleColorProperty;
    Zarn::BoolProperty _privateHasTransformProperty;
    Zarn::Property<std::string> _privateTransformIconProperty;
    Zarn::IntProperty _privateTransformValueProperty;
    Zarn::ColorProperty _privateTransformColorProperty;
    Zarn::Property<std::string> _privateTransformTipProperty;
    Zarn::Property<std::string> _privateParticleNameProperty;
    Zarn::BoolProperty _privateShowSkipProperty;
};

} // namespace ZarnGUI
