#pragma once

#include "game/activities/activity_reward_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace Zarn {
struct DailyPeriodRwdCfgItem;
}

namespace ZarnGUI {

/// One window of the day: its hours ("12:00~14:00"), its rewards and where it stands
/// (`DailyPeriodRwdState`).
class DailyPeriodModel : public Zarn::ItemContext {
public:
    /// The window's id.
    std::int32_t periodIdx = 0;

    /// Claims the window while it is open and unclaimed; nothing otherwise.
    void OnTapBtn();
    void Click() override { OnTapBtn(); }
    /// The hours and state of a window.
    void Fill(const Zarn::DailyPeriodRwdCfgItem& window);

    const std::string& Tip() const { return _privateTipProperty.Value; }
    std::int32_t State() const { return _privateStateProperty.Value; }
    Zarn::Collection<ActivityRewardModel>& RewardList() { return _privateRewardList; }

private:
    Zarn::Property<std::string> _privateTipProperty;
    Zarn::IntProperty _privateStateProperty;
    Zarn::Property<std::string> _privateBtnTextProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::Collection<ActivityRewardModel> _privateRewardList;
};

/// The day's windows: each pays its reward once a day, claimed while it is open.
class Activity_DailyPeriod : public AbstractPage {
public:
    /// "{0:D2}:{1:D2}" of the hours and minutes of a time of day in seconds; 86400 is "24:00".
    static std::string ConvertSecOffsetToHM(float seconds);

    void Refresh();
    void RefreshState();

    const std::string& Time() const { return _privateTimeProperty.Value; }
    const std::string& Des() const { return _privateDesProperty.Value; }
    Zarn::Collection<DailyPeriodModel>& TargetList() { return _privateTargetList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;

private:
    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Collection<DailyPeriodModel> _privateTargetList;
};

} // namespace ZarnGUI
