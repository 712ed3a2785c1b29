#pragma once

#include "game/missions/tasks/common_task_profile.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/binding/view_component_context.h"

#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// What a slot's task shows: its name, its description and its score. A task the table does not
/// know (a record of a newer server, say) shows nothing rather than another task's words.
struct CommonTaskTexts {
    std::string name;
    std::string desc;
    std::int32_t score = 0;
    std::int32_t tgtNum = 0;

    static CommonTaskTexts Of(std::int32_t taskId);
};

/// A slot whose wait is over asks the server for its next task: once at a time, and after a
/// refusal or a failure not again for a while, so that a server that cannot answer yet is not
/// asked every second.
class SlotRefreshGate {
public:
    static constexpr double kRetrySeconds = 5.0;

    bool Ready(double now) const { return !_pending && now >= _retryAt; }
    void Sent() { _pending = true; }
    void Answered(bool success, double now) {
        _pending = false;
        _retryAt = success ? 0.0 : now + kRetrySeconds;
    }
    bool Pending() const { return _pending; }

private:
    bool _pending = false;
    double _retryAt = 0.0;
};

/// One task slot of the daily task page: the task with its progress and reward, the claim and the
/// replacement; once claimed, the slot folds to a strip counting down to its next task.
class ViewTask_Common : public ViewComponentContext {
public:
    static constexpr float kTallHeight = 300.0f;
    static constexpr float kShortHeight = 150.0f;

    bool IsCountDown() const { return _privateIsCountDownProperty.Value; }
    const std::string& TimingStr() const { return _privateTimingStrProperty.Value; }
    bool CanReceive() const { return _privateCanReceiveProperty.Value; }
    const std::string& RewardIcon() const { return _privateRewardIconProperty.Value; }
    std::int32_t RewardAmount() const { return _privateRewardAmountProperty.Value; }
    std::int32_t Score() const { return _privateScoreProperty.Value; }
    const std::string& Desc() const { return _privateDescProperty.Value; }
    const std::string& Status() const { return _privateStatusProperty.Value; }
    float Progress() const { return _privateProgressProperty.Value; }
    const std::string& TaskName() const { return _privateTaskNameProperty.Value; }
    const std::string& TaskIcon() const { return _privateTaskIconProperty.Value; }
    const std::string& ReplaceBtnSprite() const { return _privateReplaceBtnSpriteProperty.Value; }
    const std::string& SlotKey() const { return _slotKey; }

    void Refresh(const std::string& slotKey);
    void DoTiming();
    void OnTapReceive();
    void OnTapReplace();

    /// Where the reward tip and the score tip start.
    engine::Ref<engine::RectTransform> Pos_L;
    engine::Ref<engine::RectTransform> Pos_R;

private:
    const Zarn::CommonTaskRecordDetail* Record() const;
    void SetHeight(float height, bool animate);
    void AskForNextTask();

    Zarn::BoolProperty _privateIsCountDownProperty;
    Zarn::Property<std::string> _privateTimingStrProperty;
    Zarn::BoolProperty _privateCanReceiveProperty;
    Zarn::Property<std::string> _privateRewardIconProperty;
    Zarn::IntProperty _privateRewardAmountProperty;
    Zarn::IntProperty _privateScoreProperty;
    Zarn::Property<std::string> _privateDescProperty;
    Zarn::Property<std::string> _privateStatusProperty;
    Zarn::FloatProperty _privateProgressProperty;
    Zarn::Property<std::string> _privateTaskNameProperty;
    Zarn::Property<std::string> _privateTaskIconProperty;
    Zarn::Property<std::string> _privateReplaceBtnSpriteProperty;

    std::string _slotKey;
    Zarn::CommonTaskState taskState = Zarn::CommonTaskState::None;
    bool _refreshedOnce = false;
    SlotRefreshGate _refreshGate;
};

} // namespace ZarnGUI
