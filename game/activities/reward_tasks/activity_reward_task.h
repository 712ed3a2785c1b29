#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/activities/activity_reward_model.h"
#include "game/activities/activity_type.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class CommonRewardTaskProfile;
class CommonActivityRewardTaskCfgData;
struct RewardTaskCfgItem;
} // namespace Zarn

namespace ZarnGUI {

class RewardTaskPage;

/// One task of a charge, consume or fight activity: what it asks with the progress the server
/// counted, its rewards, and one button: Claim once done, Claimed after, else Go to where the
/// task is done. Its place in the list is its task index.
class RewardTaskModel : public Zarn::ItemContext {
public:
    /// The task's target kind, for a consume row's way to the laboratory.
    std::string ConsumeType;
    /// A fight row's restriction, which says where its Go leads.
    std::string limitType;
    std::string limitVal;

    /// Claims a done task, goes to where an unfinished one is done, and does nothing once claimed.
    void OnTapBtn();
    void Click() override { OnTapBtn(); }

    Zarn::Property<std::string>& TipProperty() { return _tip; }
    Zarn::IntProperty& StateProperty() { return _state; }
    Zarn::FloatProperty& ProgressProperty() { return _progress; }
    Zarn::Property<std::string>& ProgressStrProperty() { return _progressStr; }
    Zarn::Property<std::string>& BtnTextProperty() { return _btnText; }
    Zarn::BoolProperty& CanReceiveProperty() { return _canReceive; }
    Zarn::Collection<ActivityRewardModel>& RewardList() { return _rewardList; }

    const std::string& Tip() const { return _tip.Value; }
    std::int32_t State() const { return _state.Value; }
    const std::string& ProgressStr() const { return _progressStr.Value; }

private:
    friend class RewardTaskPage;

    Zarn::Property<std::string> _tip;
    Zarn::IntProperty _state;
    Zarn::FloatProperty _progress;
    Zarn::Property<std::string> _progressStr;
    Zarn::Property<std::string> _btnText;
    /// Only a task that can be claimed now wears the main action's amber.
    Zarn::BoolProperty _canReceive;
    Zarn::Collection<ActivityRewardModel> _rewardList;
    /// The page the row is shown on, for its Go.
    RewardTaskPage* _page = nullptr;
};

// The rows of each activity: the same row, named for its activity.
class DailyChargeModel : public RewardTaskModel {};
class SumChargeModel : public RewardTaskModel {};
class DailyConsumeModel : public RewardTaskModel {};
class SumConsumeModel : public RewardTaskModel {};
class DailyFightModel : public RewardTaskModel {};
class SumFightModel : public RewardTaskModel {};
class BigFightModel : public RewardTaskModel {};

/// The tab of a charge, consume or fight activity: the open period's dates and description and
/// a row per task. The rows are built once per period; showing the tab again in the same period,
/// and every profile update while it is shown, only recompute their states. The daily tabs
/// scroll to the first task that can be claimed.
class RewardTaskPage : public AbstractPage {
public:
    engine::Ref<engine::ScrollRect> scrollRect;

    void Refresh();
    void RefreshState();

    const std::string& Time() const { return _privateTimeProperty.Value; }
    const std::string& Des() const { return _privateDesProperty.Value; }
    Zarn::Collection<RewardTaskModel>& TargetList() { return _privateTargetList; }
    // The bound texts, as each tab's template reaches them through this base.
    Zarn::Property<std::string>& TimeProperty() { return _privateTimeProperty; }
    Zarn::Property<std::string>& DesProperty() { return _privateDesProperty; }

    /// The activity this tab shows.
    virtual Zarn::ActivityType Type() const = 0;
    /// Where an unfinished row's Go leads; the centre closes after it unless it answers false.
    virtual bool Go(const RewardTaskModel& row) = 0;
    /// Whether the centre's record is erased from the way back when Go closes it.
    virtual bool ErasesPath() const { return false; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

    /// A new row of the tab's own model.
    virtual std::shared_ptr<RewardTaskModel> NewRow() const = 0;
    /// Whether the tab scrolls to the first claimable row.
    virtual bool ScrollsToClaimable() const { return false; }

    std::shared_ptr<Zarn::CommonRewardTaskProfile> Record() const;
    std::shared_ptr<Zarn::CommonActivityRewardTaskCfgData> Table() const;

private:
    friend class RewardTaskModel;

    /// Fills one row from its task; its state.
    std::int32_t GetState(RewardTaskModel& row, const Zarn::RewardTaskCfgItem& task);
    void ScrollToFirstClaimable();
    engine::Routine ScrollTo(std::int32_t index);

    Zarn::Property<std::string> _privateTimeProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Collection<RewardTaskModel> _privateTargetList;
    /// The period whose rows were built last; 0 before the first.
    std::int32_t lastId = 0;
    engine::RoutineHandle _moveCor;
};

/// The daily charge: the day's diamonds bought, Go to the store's diamonds.
class Activity_DailyCharge : public RewardTaskPage {
public:
    Zarn::ActivityType Type() const override { return Zarn::ActivityType::DailyCharge; }
    bool Go(const RewardTaskModel& row) override;

protected:
    std::shared_ptr<RewardTaskModel> NewRow() const override { return std::make_shared<DailyChargeModel>(); }
};

/// The cumulative charge over the festival.
class Activity_SumCharge : public RewardTaskPage {
public:
    Zarn::ActivityType Type() const override { return Zarn::ActivityType::SumCharge; }
    bool Go(const RewardTaskModel& row) override;

protected:
    std::shared_ptr<RewardTaskModel> NewRow() const override { return std::make_shared<SumChargeModel>(); }
};

/// The daily consume: parts, blueprints or other resources spent today, Go to where they are spent.
class Activity_DailyConsume : public RewardTaskPage {
public:
    Zarn::ActivityType Type() const override { return Zarn::ActivityType::DailyConsume; }
    bool Go(const RewardTaskModel& row) override;

protected:
    std::shared_ptr<RewardTaskModel> NewRow() const override { return std::make_shared<DailyConsumeModel>(); }
    bool ScrollsToClaimable() const override { return true; }
};

/// The cumulative consume over the festival.
class Activity_SumConsume : public RewardTaskPage {
public:
    Zarn::ActivityType Type() const override { return Zarn::ActivityType::SumConsume; }
    bool Go(const RewardTaskModel& row) override;

protected:
    std::shared_ptr<RewardTaskModel> NewRow() const override { return std::make_shared<SumConsumeModel>(); }
};

/// The daily fight: the day's battles, kills and wins, Go to the hangar with a plane that counts.
class Activity_DailyFight : public RewardTaskPage {
public:
    Zarn::ActivityType Type() const override { return Zarn::ActivityType::DailyFight; }
    bool Go(const RewardTaskModel& row) override;
    bool ErasesPath() const override { return true; }

protected:
    std::shared_ptr<RewardTaskModel> NewRow() const override { return std::make_shared<DailyFightModel>(); }
    bool ScrollsToClaimable() const override { return true; }
};

/// The cumulative fight over the festival.
class Activity_SumFight : public RewardTaskPage {
public:
    Zarn::ActivityType Type() const override { return Zarn::ActivityType::SumFight; }
    bool Go(const RewardTaskModel& row) override;

protected:
    std::shared_ptr<RewardTaskModel> NewRow() const override { return std::make_shared<SumFightModel>(); }
};

/// The big fight: Go to the hangar's first plane.
class Activity_BigFight : public RewardTaskPage {
public:
    Zarn::ActivityType Type() const override { return Zarn::ActivityType::BigFight; }
    bool Go(const RewardTaskModel& row) override;
    bool ErasesPath() const override { return true; }

protected:
    std::shared_ptr<RewardTaskModel> NewRow() const override { return std::make_shared<BigFightModel>(); }
};

} // namespace ZarnGUI
