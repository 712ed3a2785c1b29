#pragma once

#include "game/activities/activity_reward_model.h"
#include "game/activities/reward_task_state.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What the two share tabs have in common: the dates, what the task asks, today's shares against
/// the target, the reward and one button, Go while shares are missing, Claim once they are made.
/// Shares are made from the hangar's close-up view; on a device without a share kit the page
/// says that sharing is not available there, and Go says it again instead of leaving.
class ActivityShareBase : public AbstractPage {
public:
    void OnTapGo();

    const std::string& Time() const { return _privateTimeProperty.Value; }
    const std::string& Des() const { return _privateDesProperty.Value; }
    std::int32_t State() const { return _privateStateProperty.Value; }
    const std::string& ProgressStr() const { return _privateProgressStrProperty.Value; }
    Zarn::Collection<ActivityRewardModel>& RewardList() { return _privateRewardList; }

    // The bound members, as the two tabs' templates reach them through this base.
    Zarn::Property<std::string>& TimeProperty() { return _privateTimeProperty; }
    Zarn::Property<std::string>& DesProperty() { return _privateDesProperty; }
    Zarn::IntProperty& StateProperty() { return _privateStateProperty; }
    Zarn::FloatProperty& ProgressProperty() { return _privateProgressProperty; }
    Zarn::Property<std::string>& ProgressStrProperty() { return _privateProgressStrProperty; }
    Zarn::Property<std::string>& BtnTextProperty() { return _privateBtnTextProperty; }
    Zarn::BoolProperty& CanReceiveProperty() { return _privateCanReceiveProperty; }
    Zarn::BoolProperty& CanShareProperty() { return _privateCanShareProperty; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

    virtual void Refresh() = 0;
    virtual void RefreshState() = 0;
    virtual void Receive() = 0;

    void ShowProgress(Zarn::RewardTaskState state, std::int32_t done, std::int32_t target);

    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Collection<ActivityRewardModel> _privateRewardList;

private:
    Zarn::IntProperty _privateStateProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Property<std::string> _privateProgressStrProperty;
    Zarn::Property<std::string> _privateBtnTextProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    /// The device can share: false on a desktop, whose page then says so.
    Zarn::BoolProperty _privateCanShareProperty;
};

/// The daily share: one share a day makes the day's 100 gold claimable.
class Activity_DailyShare : public ActivityShareBase {
protected:
    void OnCreate() override;
    void Refresh() override;
    void RefreshState() override;
    void Receive() override;
};

/// The festival share: the festival period's number of shares on a day makes its reward
/// claimable that day.
class Activity_FestivalShare : public ActivityShareBase {
protected:
    void Refresh() override;
    void RefreshState() override;
    void Receive() override;

private:
    /// The period shown; 0 before the first.
    std::int32_t lastId = 0;
};

} // namespace ZarnGUI
