#pragma once

#include "game/missions/tasks/achievement_cfg_data.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_model.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/abstract_page_of.h"

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/ui/scroll_rect.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One achievement group of the list: its name and goal, its stars, its progress and the claim
/// of its diamonds.
class AchievenmentContext : public Zarn::ItemContext {
public:
    static constexpr const char* AchievementForeground_Completed = "Achievement_Foreground";
    static constexpr const char* AchievementForeground_Underway = "Achievement_Foreground_Receive";
    static constexpr const char* AchievementForeground_WaitReceive = "Achievement_Foreground_Achieved";

    const std::string& ItemName() const { return _privateItemNameProperty.Value; }
    const std::string& Desc() const { return _privateDescProperty.Value; }
    float StarNum() const { return _privateStarNumProperty.Value; }
    std::int32_t Reward() const { return _privateRewardProperty.Value; }
    float Progress() const { return _privateProgressProperty.Value; }
    const std::string& ProgressText() const { return _privateProgressTextProperty.Value; }
    bool ProgressVisible() const { return _privateProgressVisibleProperty.Value; }
    bool CanReceiveReward() const { return _privateCanReceiveRewardProperty.Value; }
    bool AchievementCompleted() const { return _privateAchievementCompletedProperty.Value; }
    const std::string& FillIcon() const { return _privateFillIconProperty.Value; }

    Zarn::AchievementState SetInfo(const Zarn::Achievement& achievement);
    void Click();

    /// Where the reward tip starts; the page sets it from the row's place.
    engine::Vector3 RewardPos;
    std::int32_t AchievementId = 0;
    std::string AchievementTag;

private:
    Zarn::Property<std::string> _privateItemNameProperty;
    Zarn::Property<std::string> _privateDescProperty;
    Zarn::FloatProperty _privateStarNumProperty;
    Zarn::IntProperty _privateRewardProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Property<std::string> _privateProgressTextProperty;
    Zarn::BoolProperty _privateProgressVisibleProperty;
    Zarn::BoolProperty _privateCanReceiveRewardProperty;
    Zarn::BoolProperty _privateAchievementCompletedProperty;
    Zarn::Property<std::string> _privateFillIconProperty;
    bool _isLastOne = false;
    std::int32_t _condition = 0;
};

/// A reward box of a row of boxes (the pilot academy's): where it stands and whether it can be
/// collected.
class Glory : public Zarn::ItemContext {
public:
    engine::Vector3 Pos() const { return _privatePosProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }
    void SetPos(engine::Vector3 pos) { _privatePosProperty.SetValue(pos); }
    void SetCanReceive(bool can) { _privateCanReceiveProperty.SetValue(can); }

private:
    Zarn::Property<engine::Vector3> _privatePosProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
};

/// The achievements tab's rows, one per group with the achievement it is on.
class DailyTask_AchievementModel : public AbstractModel {
public:
    using AbstractModel::AbstractModel;

    Zarn::Collection<AchievenmentContext>& AchievenmentItemList() { return _privateAchievenmentItemList; }
    bool HasItems() const { return _privateHasItemsProperty.Value; }
    void SetHasItems(bool value) { _privateHasItemsProperty.SetValue(value); }

private:
    Zarn::Collection<AchievenmentContext> _privateAchievenmentItemList;
    Zarn::BoolProperty _privateHasItemsProperty;
};

/// The achievements tab: the model's rows, and a scroll to the first that can be claimed.
class DailyTask_Achievement : public AbstractPageOf<DailyTask_AchievementModel> {
public:
    Zarn::Collection<AchievenmentContext>& AchievenmentItemList() { return StandardModel->AchievenmentItemList(); }
    bool HasItems() const { return StandardModel && StandardModel->HasItems(); }

    engine::Ref<engine::ScrollRect> scrollRect;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

private:
    void Refresh();
};

} // namespace ZarnGUI
