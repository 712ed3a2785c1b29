#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/activities/activity_reward_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One day of a festival's login rewards: its label, its rewards and where it stands (0 not
/// claimable yet, 1 claimable, 2 claimed).
class FestivalLoginModel : public Zarn::ItemContext {
public:
    /// The day, from 1.
    std::int32_t DayIdx = 0;

    /// Sets the day's state from the day to claim next and the wait before it; true when this
    /// day may be claimed now.
    bool GetState(std::int32_t currentDay, double waitSeconds);
    /// Claims the day when it may be claimed; nothing otherwise.
    void OnTapBtn();
    void Click() override { OnTapBtn(); }

    void SetTip(std::string value) { _privateTipProperty.SetValue(std::move(value)); }
    const std::string& Tip() const { return _privateTipProperty.Value; }
    std::int32_t State() const { return _privateStateProperty.Value; }
    Zarn::Collection<ActivityRewardModel>& RewardList() { return _privateRewardList; }

private:
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::IntProperty _privateStateProperty;
    /// The button's caption by the state: Claim, the time until the day opens, or Claimed.
    Zarn::Property<std::string> _privateBtnTextProperty;
    /// Only a day that can be claimed now wears the main action's amber.
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::Collection<ActivityRewardModel> _privateRewardList;
};

/// The festival's login rewards: one row a day, the claimed days ticked, today's day to claim,
/// and the next day waiting for the player's midnight. A claimable day further down is scrolled
/// into view.
class Activity_FestivalLogin : public AbstractPage {
public:
    engine::Ref<engine::ScrollRect> scrollRect;

    void Refresh();
    void RefreshState();

    const std::string& Time() const { return _privateTimeProperty.Value; }
    const std::string& Des() const { return _privateDesProperty.Value; }
    Zarn::Collection<FestivalLoginModel>& TargetList() { return _privateTargetList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    /// Every row's state; the first claimable row, or -1.
    std::int32_t FillStates();
    void MoveTo(std::int32_t index);
    engine::Routine ScrollTo(std::int32_t index);

    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Collection<FestivalLoginModel> _privateTargetList;
    engine::RoutineHandle _moveCor;
};

} // namespace ZarnGUI
