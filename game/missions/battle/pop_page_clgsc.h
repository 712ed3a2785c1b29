#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "game/missions/battle/battle_activity_page.h"
#include "game/missions/battle/stage_rwd_model.h"
#include "game/ui/binding/collection.h"

#include <memory>

namespace ZarnGUI {

/// The limited-time activity's page: its mode (always the first one, whatever the map passes),
/// the time to a coming period's start or left in the open one, the join, the fight, the stage
/// rewards along the bar and the chest, also in the grace time after the period.
///
/// A chest deferred from the period that ended is shown to receive even while the next period is
/// already announced. With no period and nothing to receive the page shows that the activity is
/// over and may be closed.
class PopPage_CLGSC : public BattleActivityPage {
public:
    static constexpr const char* kPageName = "PopPage_CLGSC";
    static constexpr const char* kWinMark = "Mark_OneShot_WinLimitedTimeActivity";
    static constexpr const char* kLoseMark = "Mark_OneShot_LoseLimitedTimeActivity";

    Zarn::Collection<StageRwdModel>& StageRwdList() { return _privateStageRwdList; }

    void Refresh();
    /// Whether a won battle waits to grow the bar (the mark stays for the growth to take).
    static bool NeedPlayTween();
    void OnTapInfo();
    void OnTapJoin();
    void OnTapFight();
    void OnTapReceive();
    void OnTapClose() override;
    void StageRwdList_OnItemSelect(std::shared_ptr<Zarn::ItemContext> item);
    /// Whether some stage reward waits; the first one found is kept for `CheckAndDisplayStageRwd`.
    bool CheckHasAnyStageRwd();
    /// Opens the bubble of a waiting stage reward, if there is one.
    void CheckAndDisplayStageRwd();

    engine::Ref<engine::RectTransform> progressTran;
    float bubbleAnchorY = 50.0f;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFinishBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnProfileUpdated() override;
    void UpdatePerSec() override;
    void OnVictoryTweenDone() override;

private:
    void ShowStageBubble(const StageRwdModel& item);
    void FillStageRewards();
    /// Shows or hides the run's bar and the chest together.
    void ShowRun(bool shown);

    static constexpr const char* kRunPart = "Frame/Panel/Body/Run";
    static constexpr const char* kPanelPart = "Frame/Panel";
    static constexpr const char* kChestPart = "Frame/Panel/Body/Chest";

    Zarn::Collection<StageRwdModel> _privateStageRwdList;
    /// The panel's height as the template gives it, kept while the panel stands shorter.
    float _fullHeight = 0.0f;
    bool hasStageRwd = false;
    std::shared_ptr<StageRwdModel> _curStageRwdModel;
};

} // namespace ZarnGUI
