#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/modes/game_mode.h"
#include "game/missions/battle/activity_chest_preview.h"
#include "game/missions/battle/stage_rwd_model.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class GM_OfficerProfile;
struct OfficerMissionLevelData;
} // namespace Zarn

namespace ZarnGUI {

/// An officer's weekly run on the campaign map: join it while a window is open, choose the plane
/// of the next level's class, fight it online with the group the match brings, and take the
/// stage rewards along the bar; after a won battle the bar fills by one stage once the page is
/// up. What the two officers do differently (their windows, states and Lt Gen Victor's chest) is
/// each mode page's.
class PopPage_OfficerMission : public AbstractPage {
public:
    /// The run's bar, which the stage bubbles point at (set in the template).
    engine::Ref<engine::RectTransform> progressTran;
    float bubbleAnchorY = 50.0f;

    enum class PageState : std::int32_t { None = 0, CanJoin = 1, CanFight = 2, ToReceive = 3, Over = 4 };

    virtual Zarn::GameMode GameMode() const = 0;
    /// The first claimable stage reward; sets `CurStageRwdModel` when there is one.
    bool CheckHasAnyStageRwd();
    /// The mode's open window at `now`, or -1, with the seconds to its end or to the next opening.
    virtual std::int32_t GetPeriodId(engine::DateTime now, std::int32_t& rest) const;
    virtual void Refresh(bool checkChoosePlanePage);
    bool WillPlayVictoryTween() const;
    void TryPlayVictoryTween();

    void OnTapInfo();
    void OnTapChoosePlane();
    void OnTapAttack();
    void OnTapCancel();
    void OnTapJoin();
    void OnTapClose() override;

    std::int32_t State() const { return _privateStateProperty.Value; }
    bool HideCloseBtn() const { return _privateHideCloseBtnProperty.Value; }
    std::int32_t CurWin() const { return _privateCurWinProperty.Value; }
    std::int32_t MaxWin() const { return _privateMaxWinProperty.Value; }
    float Progress() const { return _privateProgressProperty.Value; }
    const std::string& PlaneName() const { return _privatePlaneNameProperty.Value; }
    /// 1 while a level flown together is being matched, else 0.
    std::int32_t MatchingStatus() const { return _privateMatchingStatusProperty.Value; }
    Zarn::Collection<StageRwdModel>& StageRwdList() { return _privateStageRwdList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnRefresh() override;
    void OnProfileUpdated() override;
    void OnFrame() override;

    virtual std::shared_ptr<Zarn::GM_OfficerProfile> Record() const = 0;
    virtual std::string RememberedPlane(Zarn::PlaneCategory category) const = 0;
    virtual const char* WinMark() const = 0;
    /// Decides `State`, `LeftTime` and the close button from the window now open (or -1).
    virtual void DecideState(std::int32_t open, std::int32_t rest) = 0;
    std::string ModeName() const;
    void SetState(PageState state);
    void ShowLeftTime(std::int32_t rest);
    void CheckPlane(bool checkChoosePlanePage);

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateDesProperty;
    Zarn::Property<std::string> _privateTopIconProperty;
    Zarn::IntProperty _privateStateProperty;
    Zarn::BoolProperty _privateHideCloseBtnProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::IntProperty _privateCurWinProperty;
    Zarn::IntProperty _privateMaxWinProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Property<std::string> _privateProgressStrProperty;
    Zarn::Property<std::string> _privatePlaneNameProperty;
    Zarn::Property<std::string> _privatePlaneRequireTipProperty;
    Zarn::IntProperty _privateMatchingStatusProperty;
    // One flag per page state, for the template's buttons.
    Zarn::BoolProperty _privateCanJoinProperty;
    Zarn::BoolProperty _privateCanFightProperty;
    Zarn::BoolProperty _privateToReceiveProperty;
    Zarn::BoolProperty _privateIsOverProperty;
    Zarn::BoolProperty _privateMatchingProperty;
    /// The run's window is open (join or fight), or has closed (receive or over).
    Zarn::BoolProperty _privateWindowOpenProperty;
    Zarn::BoolProperty _privateWindowClosedProperty;
    Zarn::Collection<StageRwdModel> _privateStageRwdList;

    const Zarn::OfficerMissionLevelData* LevelData = nullptr;
    Zarn::PlaneCategory TargetCat = Zarn::PlaneCategory::C;
    bool HasStageRwd = false;
    std::shared_ptr<StageRwdModel> CurStageRwdModel;
    bool RemindChoosePlane = false;
    std::string CurChoosedPlane;
    bool IsPlayVictoryTween = false;
    bool _frameStep = false;
    std::array<engine::Vector3, 4> _progressCorners{};
    engine::RoutineHandle _victoryTween;

private:
    void UpdatePerSec();
    void StageRwdList_OnItemSelect(std::shared_ptr<Zarn::ItemContext> item);
    /// Where a stage's bubble points: above its mark on the progress bar, in world space (zero
    /// without a bar); keeps the bar's four world corners.
    engine::Vector3 CalcStageRewardWorldPos(std::int32_t stage);
    void ShowStageBubble(const StageRwdModel& item, bool mask);
    void CheckAndDisplayStageRwd();
    void StopVictoryTween();
    /// The wins the bar shows: one fewer while it is still to fill to the last won.
    std::int32_t ShownWins() const;
    void SetProgressStr();
    /// Each stage reward as the bar shows it: one past the filled bar waits as not won yet.
    void SetStageStates();
    engine::Routine PlayVictoryTween();
};

/// Col Sato's run.
class PopPage_ColSato : public PopPage_OfficerMission {
public:
    Zarn::GameMode GameMode() const override { return Zarn::GameMode::ColSato; }

protected:
    std::shared_ptr<Zarn::GM_OfficerProfile> Record() const override;
    std::string RememberedPlane(Zarn::PlaneCategory category) const override;
    const char* WinMark() const override { return "Mark_OneShot_WinColSato"; }
    void DecideState(std::int32_t open, std::int32_t rest) override;
};

/// Lt Gen Victor's run, with the mode chest that grows with the stages cleared.
class PopPage_LtGenVictor : public PopPage_OfficerMission {
public:
    Zarn::GameMode GameMode() const override { return Zarn::GameMode::LtGenVictor; }
    void Refresh(bool checkChoosePlanePage) override;
    void OnTapReceive();
    /// The chest now and what the next stage adds; both 0 past the chest's highest level.
    void CalcRewards();
    ActivityChestPreview& Chest() { return _chest; }

protected:
    std::shared_ptr<Zarn::GM_OfficerProfile> Record() const override;
    std::string RememberedPlane(Zarn::PlaneCategory category) const override;
    const char* WinMark() const override { return "Mark_OneShot_WinLtGenVictor"; }
    void DecideState(std::int32_t open, std::int32_t rest) override;

private:
    std::int32_t _boxId = 0;
    std::int32_t _minStage = 0;
    std::int32_t _maxStage = 0;
    ActivityChestPreview _chest;
};

} // namespace ZarnGUI
