#pragma once

#include "engine/base/delegate.h"
#include "game/core/base/component_singleton.h"

#include <memory>
#include <vector>

namespace Zarn {

/// Runs actions from the frame loop for the scripts: repeating ones at an interval, one-shot ones
/// after a delay, and per-frame ones. A timed action counts down in scaled game time (so it stops
/// while the game is paused) or in real time. Entries are found by their action (same target and
/// method); where one action is registered twice, the earliest registration answers. Each pass
/// visits every entry present when it starts at most once, newest first; an entry registered
/// during a pass first runs in the next frame. An action that throws is logged, a repeating one
/// restarts its countdown as usual, and the pass goes on.
class Scheduler : public ComponentSingleton<Scheduler> {
public:
    using Action = engine::Delegate<void()>;

    /// One registered action.
    struct SchedulerInfo {
        Action action;
        bool isActivity = true;
        bool isOnce = false;
        bool isUpdate = false;
        float intervalTime = 0.0f;
        float countDown = 0.0f;
        bool isIgnoreTimeScale = false;
        bool removed = false; // taken out of the list; a running pass skips it
    };

    /// First firing after `time` seconds, then every `rate` seconds.
    void Run(const Action& action, float time, float rate, bool isIgnoreTimeScale);
    void RunOnce(const Action& action, float time, bool isIgnoreTimeScale);
    void RunUpdate(const Action& action);
    void Pause(const Action& action);
    void Resume(const Action& action);
    void PauseAll();
    void ResumeAll();
    bool IsHaveAction(const Action& action) const;
    /// Removes the earliest entry of the action; later duplicates stay.
    void Unschedule(const Action& action);
    void UnscheduleAll();

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    using Entry = std::shared_ptr<SchedulerInfo>;

    void Append(const Action& action, bool isOnce, bool isUpdate, float time, float rate, bool isIgnoreTimeScale);
    SchedulerInfo* FindFirst(const Action& action) const;
    void Visit(SchedulerInfo& info);
    void Remove(SchedulerInfo& info);

    std::vector<Entry> _actions;
    std::vector<Entry> _pass; // the entries of the running pass, kept to reuse its memory
    Entry tmpInfo;
};

} // namespace Zarn
