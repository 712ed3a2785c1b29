#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/activities/activity_reward_model.h"
#include "game/activities/recommend/qw_recommend_wv6_cfg_data.h"
#include "game/activities/reward_task_state.h"
#include "game/chests/reward_content_item.h"
#include "game/missions/academy/pilot_academy_type.h"
#include "game/missions/tasks/daily_task_achievement.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// One of the seven day buttons; its place in the list is the day minus 1.
class PilotAcademyLeftBtn : public Zarn::ItemContext {
public:
    /// The day has begun.
    bool isGratified = false;

    void SetBtnIcon(std::string value) { _privateBtnIconProperty.SetValue(std::move(value)); }
    void SetBtnName(std::string value) { _privateBtnNameProperty.SetValue(std::move(value)); }
    void SetTextColor(engine::Color value) { _privateTextColorProperty.SetValue(value); }
    void SetIsSelect(bool value) { _privateIsSelectProperty.SetValue(value); }
    void SetIsOpen(bool value) { _privateIsOpenProperty.SetValue(value); }
    void SetMarkKey(std::int32_t value) { _privateMarkKeyProperty.SetValue(value); }
    bool IsSelect() const { return _privateIsSelectProperty.Value; }
    std::int32_t MarkKey() const { return _privateMarkKeyProperty.Value; }

private:
    Zarn::Property<std::string> _privateBtnIconProperty;
    Zarn::Property<std::string> _privateBtnNameProperty;
    Zarn::Property<engine::Color> _privateTextColorProperty;
    Zarn::BoolProperty _privateIsSelectProperty;
    Zarn::BoolProperty _privateIsOpenProperty;
    Zarn::IntProperty _privateMarkKeyProperty;
};

/// One of the four tabs; its place is its `PilotAcademyType`.
class PilotAcademyTopBtn : public Zarn::ItemContext {
public:
    void SetIsSelect(bool value) { _privateIsSelectProperty.SetValue(value); }
    void SetBtnName(std::string value) { _privateBtnNameProperty.SetValue(std::move(value)); }
    void SetMarkKey(std::int32_t value) { _privateMarkKeyProperty.SetValue(value); }
    bool IsSelect() const { return _privateIsSelectProperty.Value; }
    const std::string& BtnName() const { return _privateBtnNameProperty.Value; }
    std::int32_t MarkKey() const { return _privateMarkKeyProperty.Value; }

private:
    Zarn::BoolProperty _privateIsSelectProperty;
    Zarn::Property<std::string> _privateBtnNameProperty;
    Zarn::IntProperty _privateMarkKeyProperty;
};

/// A row of a day's goals: its rewards, what it asks, the progress and the button of its state.
class PilotAcademyItem : public Zarn::ItemContext {
public:
    Zarn::RewardTaskState state = Zarn::RewardTaskState::Unfinish;
    std::int32_t combineId = 0;
    std::int32_t taskType = 0;

    /// The rewards of a reward string; surplus tiles go.
    void SetUpRwdList(const std::string& reward);
    /// The state, its button and the progress of target `target` at progress `progress`.
    void SetBtnState(Zarn::RewardTaskState rowState, std::int32_t target, std::int32_t progress);
    /// The rewards of a list; surplus tiles go.
    void SetUpRwdList(const std::vector<Zarn::RewardContentItem>& rewards);
    /// A row of the pilot league's goals: its text, `shown` of `target` as progress, and the
    /// button of its state (Receive, Received or Unfinished).
    void SetLeagueRow(Zarn::RewardTaskState rowState, std::string des, std::int32_t shown, std::int32_t target);
    /// A row of the cross-promotion: its text, `shown` of `target` as progress, and the button of
    /// its state; an unfinished task's button leads to where the task is done.
    void SetRecommendRow(Zarn::RewardTaskState rowState, std::string des, std::int32_t shown, std::int32_t target);

    /// The cross-promotion's task of the row, and its tab (0 the other game's, 1 this game's).
    Zarn::RecommendTaskItem RecommendTaskItem;
    std::int32_t ZarnGameRecommendTaskType = 0;

    void SetDes(std::string value) { _privateDesProperty.SetValue(std::move(value)); }
    const std::string& Des() const { return _privateDesProperty.Value; }
    const std::string& BtnText() const { return _privateBtnTextProperty.Value; }
    const std::string& ProgressStr() const { return _privateProgressStrProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }
    Zarn::Collection<ActivityRewardModel>& RwdList() { return _privateRwdList; }

private:
    Zarn::Collection<ActivityRewardModel> _privateRwdList;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Property<std::string> _privateBtnIconProperty;
    Zarn::Property<engine::Color> _privateTextColorProperty;
    Zarn::Property<std::string> _privateBtnTextProperty;
    Zarn::FloatProperty _privateProgressNumProperty;
    Zarn::Property<std::string> _privateProgressStrProperty;
    /// The main action's amber: only a goal that can be claimed now wears it.
    Zarn::BoolProperty _privateCanReceiveProperty;
    /// The row's button leads somewhere (to claim, or to the page that serves the goal).
    Zarn::BoolProperty _privateTakesTapProperty;
};

/// A box of the medal bar, at its target's place along the bar.
class PilotAcademySumBoxItem : public Zarn::ItemContext {
public:
    std::int32_t boxId = 0;
    Zarn::RewardTaskState state = Zarn::RewardTaskState::Unfinish;

    void SetBoxIcon(std::string value) { _privateBoxIconProperty.SetValue(std::move(value)); }
    void SetIsRecieved(bool value) { _privateIsRecievedProperty.SetValue(value); }
    void SetPointNum(std::int32_t value) { _privatePointNumProperty.SetValue(value); }
    void SetBoxName(std::string value) { _privateBoxNameProperty.SetValue(std::move(value)); }
    void SetPos(engine::Vector3 value) { _privatePosProperty.SetValue(value); }
    void SetMarkKey(std::int32_t value) { _privateMarkKeyProperty.SetValue(value); }
    void SetIsPlayAnimation(bool value) { _privateIsPlayAnimationProperty.SetValue(value); }
    std::int32_t PointNum() const { return _privatePointNumProperty.Value; }
    const std::string& BoxName() const { return _privateBoxNameProperty.Value; }

private:
    Zarn::Property<std::string> _privateBoxIconProperty;
    Zarn::BoolProperty _privateIsRecievedProperty;
    Zarn::IntProperty _privatePointNumProperty;
    Zarn::Property<std::string> _privateBoxNameProperty;
    Zarn::Vector3Property _privatePosProperty;
    Zarn::IntProperty _privateMarkKeyProperty;
    Zarn::BoolProperty _privateIsPlayAnimationProperty;
};

/// The pilot academy: seven day buttons, the day's four tabs (checkpoints, tasks, the exchange and
/// the daily benefit), the rows or the exchange of the chosen tab, the medal bar with its boxes
/// and the time left. A fresh opening shows today (after the end, the first day with something
/// to claim) on the tab with something to claim; coming back, the last day and tab.
class PopPage_PilotAcademy : public AbstractPage {
public:
    /// The length of the medal bar, in layout units.
    static constexpr float kProgressPicLength = 1125.0f;

    engine::Ref<engine::ScrollRect> scrollRect;

    void OnTapExchange();
    void OnTapClose() override;
    /// Opens day 1 on that tab, for the hangar guide.
    void PrepareForTutorial(Zarn::PilotAcademyType kind);
    void Refresh();

    std::int32_t BtnIdx() const { return _privateBtnIdxProperty.Value; }
    std::int32_t StateIndex() const { return _privateStateIndexProperty.Value; }
    std::int32_t SumTaskNum() const { return _privateSumTaskNumProperty.Value; }
    const std::string& LeftTime() const { return _privateLeftTimeProperty.Value; }
    /// The selected day, from 1; 0 before one is chosen.
    std::int32_t SelectedDay() const;
    Zarn::Collection<PilotAcademyItem>& ItemList() { return _privateItemList; }
    Zarn::Collection<PilotAcademySumBoxItem>& SumBoxList() { return _privateSumBoxList; }
    Zarn::Collection<Glory>& GloryItemList() { return _privateGloryItemList; }
    Zarn::Collection<PilotAcademyLeftBtn>& LeftBtnList() { return _privateLeftBtnList; }
    Zarn::Collection<PilotAcademyTopBtn>& TopBtnList() { return _privateTopBtnList; }
    Zarn::Collection<ActivityRewardModel>& ExchangeRwdList() { return _privateExchangeRwdList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    void InitSumBox();
    void InitLeftBtn();
    void InitTopBtns();
    void InitPage();
    void RefreshMarks();
    void SelectDay(std::int32_t position);
    void SelectTab(std::int32_t position);
    void FillExchange(std::int32_t day);
    void FillRows(std::int32_t day);
    void Tick();
    void ClickLeftBtn(std::shared_ptr<Zarn::ItemContext> item);
    void ClickTopBtn(std::shared_ptr<Zarn::ItemContext> item);
    void ClickItemList(std::shared_ptr<Zarn::ItemContext> item);
    void ClickSumBox(std::shared_ptr<Zarn::ItemContext> item);
    void Subscribe(bool on);
    engine::Routine MoveToCanReceiveItem(std::int32_t position);

    Zarn::Property<std::string> _privateTitleIconProperty;
    Zarn::Property<std::string> _privateDesIconProperty;
    Zarn::FloatProperty _privateProgressBarNumProperty;
    Zarn::IntProperty _privateSumTaskNumProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::IntProperty _privateBtnIdxProperty;
    Zarn::IntProperty _privateStateIndexProperty;
    Zarn::Property<std::string> _privateExchangeBtnIconProperty;
    Zarn::IntProperty _privatePriceCostProperty;
    Zarn::Property<std::string> _privatePurchaseLimitProperty;
    Zarn::IntProperty _privateOriginPriceCostProperty;
    Zarn::BoolProperty _privateIsChineseProperty;
    Zarn::BoolProperty _privateIsEnoughProperty;
    /// The medal count over the bar's full length, as the bar's caption reads it.
    Zarn::Property<std::string> _privateMedalTextProperty;
    /// The exchange's button caption by its state.
    Zarn::Property<std::string> _privateExchangeBtnTextProperty;
    Zarn::Collection<PilotAcademySumBoxItem> _privateSumBoxList;
    Zarn::Collection<PilotAcademyLeftBtn> _privateLeftBtnList;
    Zarn::Collection<PilotAcademyTopBtn> _privateTopBtnList;
    Zarn::Collection<PilotAcademyItem> _privateItemList;
    Zarn::Collection<ActivityRewardModel> _privateExchangeRwdList;
    /// The glow over each box of the medal bar, lit while the box can be opened.
    Zarn::Collection<Glory> _privateGloryItemList;

    std::int32_t totalTarget = 0;
    std::shared_ptr<PilotAcademyLeftBtn> leftLastBtn;
    std::shared_ptr<PilotAcademyTopBtn> topLastBtn;
    std::int32_t topBtnIndex = -1;
    bool isAfterReceived = false;
    bool _subscribed = false;
    engine::RoutineHandle moveCor;
};

} // namespace ZarnGUI
