#pragma once

#include "engine/base/delegate.h"
#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/chests/pages/chest_balance_item_model.h"
#include "game/chests/reward_content_item.h"
#include "game/tutorial/tutorial_stage.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>

namespace engine {
class Graphic;
class RectTransform;
class Sequence;
class Transform;
} // namespace engine

namespace ZarnGUI {

/// Sums up a reward in one grid: a row per item with its picture and amount, blueprints with their
/// plane class, and under the grid the gold that converted surpluses brought. The rows fly in; a
/// tap inside the grid first hurries them, then closes the page and runs the caller's action.
class PopPage_ChestBalance : public AbstractPage {
public:
    using Action = engine::Delegate<void()>;

    static constexpr float timeScale = 2.0f;
    static constexpr engine::Vector2 viewSize_1{1800.0f, 400.0f};
    static constexpr engine::Vector2 viewSize_2{1800.0f, 715.0f};

    // From the page's template: the grid whose rows fly in, and the hint that fades in after.
    engine::Ref<engine::RectTransform> scroll;
    engine::Ref<engine::RectTransform> viewRect;
    engine::Ref<engine::RectTransform> tapTxt;

    Zarn::Collection<ChestBalanceItemModel>& BalanceList() { return _privateBalanceList; }
    bool IsChest() const { return _privateIsChestProperty.Value; }
    bool ShowTip() const { return _privateShowTipProperty.Value; }
    std::string TransformTip() const { return _privateTransformTipProperty.Value; }
    /// What the player holds now of the gold and diamonds the reward brought ("" without either).
    std::string TotalsTip() const { return _privateTotalsTipProperty.Value; }
    engine::Vector2 ViewSize() const { return {_privateViewSizeProperty.Value.x, _privateViewSizeProperty.Value.y}; }
    std::string RwdTag() const { return rwdTag; }

    void OnTapClose() override;
    /// The rows' entry sequence has ended.
    void OnAminComplete();

    /// The reward's icon; blueprints of a plane whose picture is not shipped show the blueprint icon
    /// of the plane's class instead of a blank.
    static std::string RewardPicture(const Zarn::RewardContentItem& item);
    /// The gold that the list's converted surpluses brought.
    static std::int32_t ConvertedGold(const Zarn::RewardList& list);

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnFinishDismiss(bool destroyed) override;

private:
    void FillGrid();
    engine::Routine CreateRows();
    void StartEntrySequence();

    static inline Zarn::RewardList allChestItems;
    Action lastHandle;
    /// The guide's step when this dismissal began.
    Zarn::TutorialStep _guideStepAtDismiss = Zarn::TutorialStep::None;
    std::string rwdTag;
    engine::RoutineHandle routine;
    std::shared_ptr<engine::Sequence> tweenSequence;

    Zarn::Collection<ChestBalanceItemModel> _privateBalanceList;
    Zarn::BoolProperty _privateIsChestProperty;
    Zarn::BoolProperty _privateShowTipProperty;
    Zarn::Property<std::string> _privateTransformTipProperty;
    Zarn::Property<std::string> _privateTotalsTipProperty;
    // A size as the rectangle-size binding reads it (z unused).
    Zarn::Vector3Property _privateViewSizeProperty;
};

} // namespace ZarnGUI
