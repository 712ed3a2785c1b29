#pragma once

#include "game/chests/daily/view_task_free_chest.h"
#include "game/chests/daily/view_task_score_chest.h"
#include "game/missions/tasks/view_task_common.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ZarnGUI {

/// The daily task page: the day's tasks and chests on one tab, the achievements on the other.
/// Over the campaign map it holds the map still while it is up.
class PopPage_DailyTask : public AbstractPage {
public:
    static constexpr std::array<const char*, 3> kTabs{"", "DailyTask_TaskCollection", "DailyTask_Achievement"};

    std::int32_t TabIndex() const { return _privateTabIndexProperty.Value; }
    void OnTapTasks() { ShowTab(1); }
    void OnTapAchievements() { ShowTab(2); }
    void OnTapClose() override;

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void ShowTab(std::int32_t index);

    Zarn::IntProperty _privateTabIndexProperty;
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
