/*
 * Runs the daily task page: its tab switch, and the tab with the day's chests and task slots. The
 * page opens on the first tab through the model, which shows the tab pages by name. The tasks tab
 * collects its slots once on creation, then redraws everything on bring-in and on each profile
 * update, and moves the list to the first reward that waits. Between redraws a repeating call each
 * second updates the countdowns until the tab is dismissed.
 */
#include "game/missions/tasks/pop_page_daily_task.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/chests/daily/pvp_bonus_pkg_profile.h"
#include "game/chests/daily/view_task_free_chest.h"
#include "game/chests/daily/view_task_score_chest.h"
#include "game/core/base/status_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/missions/tasks/view_task_common.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/world/map/camera/view_map_controller.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

constexpr const char* kPerSecond = "RefreshPerSecond";
constexpr const char* kFocus = "Focus";
constexpr float kFocusDelay = 0.2f;
constexpr float kFocusSeconds = 0.5f;

// Existence is tested first, so Inst() is not asked for a controller when there is none.
bool MapShowing() {
    return Zarn::ViewMapController::Exist() && Zarn::ViewMapController::Inst()->InMap();
}

} // namespace

PopPage_DailyTaskModel::PopPage_DailyTaskModel(AbstractPage* page) : PopPageModel2(page) {
    _privateButton1TextProperty.SetValue(Zarn::LanguageManager::GetValue("DailyTaskTitle"));
    _privateButton2TextProperty.SetValue(Zarn::LanguageManager::GetValue("AchievementTitle"));
}

// The first argument is the tab number as SetPageIndex takes it; a click without arguments does
// nothing.
void PopPage_DailyTaskModel::ClickButton(engine::ValueList args) {
    if (!args.Empty())
        SetPageIndex(args[0].ToInt32());
}

void PopPage_DailyTaskModel::SetPageIndex(std::int32_t index) {
    AbstractPage* page = Page.Get();
    // The page is checked along with the index, before the property changes, so the highlighted
    // button cannot move to a tab that was not shown.
    if (index < 1 || index >= static_cast<std::int32_t>(kTabs.size()) || page == nullptr)
        return;
    _privateIndexProperty.SetValue(index);
    page->ShowTabPage(kTabs[static_cast<std::size_t>(index)], nullptr);
}

void PopPage_DailyTask::OnBringIn() {
    if (MapShowing())
        Zarn::ViewMapController::IgnoreFinger(true);
    if (StandardModel)
        StandardModel->SetPageIndex(1);
}

void PopPage_DailyTask::OnDismiss(bool destroyed) {
    if (MapShowing())
        Zarn::ViewMapController::IgnoreFinger(false);
    AbstractPage::OnDismiss(destroyed);
}

// Slots are searched by number until one is missing or lacks its ViewTask_Common: with Task_1,
// Task_2 and Task_4 in the list, only two are found. Numbers must therefore run on without a gap
// from 1.
void DailyTask_TaskCollection::OnCreate() {
    commonTasks.clear();
    for (int slot = 1;; ++slot) {
        engine::Transform* item = GetTransform().Find("List/Viewport/Content/Task_" + std::to_string(slot));
        auto* task = item != nullptr ? item->GetGameObject().GetComponent<ViewTask_Common>() : nullptr;
        if (task == nullptr)
            break;
        commonTasks.emplace_back(task);
    }
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("DailyTaskTitle"));
    FollowProfiles(FollowedProfiles::User);
}

void DailyTask_TaskCollection::OnBringIn() {
    if (Zarn::StatusManager::Exist())
        Zarn::StatusManager::Inst()->DailyTaskDelayChangeState = false;
    Refresh();
    // The first tick is due at once and the rest a second apart; OnDismiss cancels them, along
    // with a scroll that is still waiting.
    InvokeRepeating(kPerSecond, 0.0f, 1.0f, [this] { RefreshPerSecond(); });
}

void DailyTask_TaskCollection::OnDismiss(bool destroyed) {
    CancelInvoke();
    AbstractPage::OnDismiss(destroyed);
}

void DailyTask_TaskCollection::OnProfileUpdated() {
    Refresh();
}

// Redraws each part and picks one target to scroll to. The order of the blocks is the priority:
// free chests, then the PvP package, then the slots from the first. The score chest is redrawn but
// is not a target.
void DailyTask_TaskCollection::Refresh() {
    engine::RectTransform* target = nullptr;
    const auto rectOf = [](const engine::Component& item) {
        return item.GetGameObject().GetComponent<engine::RectTransform>();
    };
    if (scoreChest)
        scoreChest->RefreshUIScoreChest();
    if (freeChest) {
        bool hasReward = false;
        freeChest->RefreshUIFreeChestItemGroup(hasReward);
        if (hasReward)
            target = rectOf(*freeChest);
    }
    if (pvpChest) {
        const bool open = Zarn::GameFuncMgr::IsPvp1Opened();
        // The package's row is hidden while the feature is closed, and is then neither refreshed
        // nor scrolled to.
        pvpChest->GetGameObject().SetActive(open);
        if (open) {
            pvpChest->Refresh();
            if (target == nullptr && Zarn::ProfileMgr::Get<Zarn::PvpBonusPkgProfile>()->GetCurrentBonusState() ==
                                         Zarn::PvpBonusPkgState::WaitReceive)
                target = rectOf(*pvpChest);
        }
    }
    for (std::size_t i = 0; i < commonTasks.size(); ++i) {
        if (!commonTasks[i])
            continue;
        // The server's slot keys count from 1, so index 0 is "s1". The refresh has to come before
        // CanReceive, which reads a property that Refresh sets.
        commonTasks[i]->Refresh("s" + std::to_string(i + 1));
        if (target == nullptr && commonTasks[i]->CanReceive())
            target = rectOf(*commonTasks[i]);
    }
    if (!scroll)
        return;
    if (target != nullptr) {
        // The row is held by reference across the delay and tested again, as it may be gone when
        // the call runs.
        engine::Ref<engine::RectTransform> focus(target);
        Invoke(kFocus, kFocusDelay, [this, focus] {
            if (focus)
                FocusOn(*focus);
        });
    } else {
        // With nothing to collect the list goes to its top, where the normalized position is 1;
        // the bottom is 0.
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void DailyTask_TaskCollection::FocusOn(engine::RectTransform& target) {
    if (!scroll || !scroll->content || !scroll->viewport)
        return;
    const float contentHeight = scroll->content->GetRect().height;
    const float viewHeight = scroll->viewport->GetRect().height;
    // Content that fits the view has nothing to scroll, and equal heights would make the division
    // below one by zero.
    if (contentHeight <= viewHeight)
        return;
    // The target's top, measured down from the content's top, brought to the view's top.
    const float fromTop = scroll->content->GetTransform().InverseTransformPoint(target.GetTransform().GetPosition()).y;
    // Content's y grows upward, so rows below its top have negative y; the sum takes the content's
    // pivot to be at its top and the row's at its centre. With content 1000, view 400 and a row
    // 300 high centred at -450, the offset is 450 - 150 = 300 and the position 1 - 300 / 600 =
    // 0.5. The clamp stops rows near the end from scrolling past it.
    const float offset = std::clamp(-fromTop - target.GetRect().height / 2.0f, 0.0f, contentHeight - viewHeight);
    const float normalized = 1.0f - offset / (contentHeight - viewHeight);
    engine::Ref<engine::ScrollRect> view = scroll;
    // Both functions hold the scroll view by reference and test it, since the tween may outlive
    // the view.
    engine::Tweens::To<float>([view] { return view ? view->GetVerticalNormalizedPosition() : 1.0f; },
                              [view](const float& value) {
                                  if (view)
                                      view->SetVerticalNormalizedPosition(value);
                              },
                              normalized, kFocusSeconds)
        ->SetTarget(*scroll);
}

// Updates only what changes with time, without the full redraw. The slots' DoTiming may also send
// a request when a wait has run out.
void DailyTask_TaskCollection::RefreshPerSecond() {
    if (freeChest)
        freeChest->RefreshPerSec();
    if (pvpChest && Zarn::GameFuncMgr::IsPvp1Opened())
        pvpChest->RefreshPvpBonus();
    for (const auto& task : commonTasks)
        if (task)
            task->DoTiming();
}

} // namespace ZarnGUI
