#pragma once

#include "game/chests/daily/view_task_free_chest.h"
#include "game/chests/daily/view_task_score_chest.h"
#include "game/missions/tasks/view_task_common.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/abstract_page_of.h"
#include "game/ui/pages/pop_page_models.h"

#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The daily task page's tabs: which is up (1 the day's tasks, 2 the achievements) and the
/// commands of their buttons.
class PopPage_DailyTaskModel : public PopPageModel2 {
public:
    static constexpr std::array<const char*, 3> kTabs{"", "DailyTask_TaskCollection", "DailyTask_Achievement"};

    explicit PopPage_DailyTaskModel(AbstractPage* page);

    void ClickButton(engine::ValueList args) override;
    // The tab buttons' commands.
    void OnTapTasks() { SetPageIndex(1); }
    void OnTapAchievements() { SetPageIndex(2); }
    /// Selects a tab and shows its page; an index outside 1 and 2 is ignored.
    void SetPageIndex(std::int32_t index);
};

/// The daily task page: the day's tasks and chests on one tab, the achievements on the other. It
/// opens on the tasks; over the campaign map it holds the map still while it is up.
class PopPage_DailyTask : public AbstractPageOf<PopPage_DailyTaskModel> {
public:
    std::int32_t TabIndex() const { return StandardModel ? StandardModel->Index() : 0; }

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
};

/// The day's tab: the score chest, the free chests, the PvP supply package and the task slots;
/// it counts down every second and scrolls to the first thing that can be collected.
class DailyTask_TaskCollection : public AbstractPage {
public:
    const std::string& Title() const { return _privateTitleProperty.Value; }

    engine::Ref<ViewTask_ScoreChest> scoreChest;
    engine::Ref<ViewTask_FreeChest> freeChest;
    engine::Ref<ViewTask_PvpChest> pvpChest;
    /// The task slots in slot order: the list's "Task_1", "Task_2" and so on.
    std::vector<engine::Ref<ViewTask_Common>> commonTasks;
    engine::Ref<engine::ScrollRect> scroll;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnProfileUpdated() override;

private:
    void Refresh();
    void RefreshPerSecond();
    void FocusOn(engine::RectTransform& target);

    Zarn::Property<std::string> _privateTitleProperty;
};

} // namespace ZarnGUI
