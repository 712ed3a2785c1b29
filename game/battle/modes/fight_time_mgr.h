#pragma once

#include "engine/scene/routine.h"
#include "game/core/base/component_singleton_ac.h"

#include <cstdint>

namespace Zarn {

/// The clock of an offline battle: the seconds the fight has run, an optional time limit, the
/// number the HUD shows (the time left under a limit, the time run without one) and the time
/// carried over from earlier stages. Mode controllers start it with their level's limit and poll
/// `IsTimeOut`; the clock itself announces nothing. It ticks whole seconds of game time, so a
/// pause stops it.
class FightTimeMgr : public ComponentSingletonAC<FightTimeMgr> {
public:
    float TotalFightTime() const { return gameTime + storedTime; }
    float LimitTime() const { return limitTime; }
    float DisplayTime() const { return displayTime > 0.0f ? displayTime : 0.0f; }
    float GameTime() const { return gameTime; }
    bool IsCountDown() const { return limitTime > 0.0f; }
    bool IsTiming() const { return timing; }
    std::int32_t OvertimeIndex() const { return overtimeIndex; }
    std::int32_t RoundTime() const { return roundTime; }

    /// Starts counting up without a limit.
    void Timing() { Timing(-1.0f); }
    /// Starts anew with a limit in seconds (0 or less: none). The first second shows at once.
    void Timing(float limit);
    /// While counting: a new limit of `limit` seconds from now.
    void ReTiming(float limit);
    void Overtime(float extraTime);
    /// Counting stops at the next tick; `ResumeTiming` before it keeps the clock going.
    void StopTiming() { timing = false; }
    void ResumeTiming() { timing = true; }
    bool IsTimeOut() const { return limitTime > 0.0f && gameTime >= limitTime; }

    void StorePassedFightTime(float passedTime) { storedTime += passedTime; }
    void StorePassedFightTimeThisRound() { StorePassedFightTime(static_cast<float>(roundTime)); }
    /// Starts a versus period of `periodTime` seconds; a later period loses the real time that
    /// passed beyond the previous one. `roomTime` is only logged.
    void SetPvpBeginTime(double roomTime, float periodTime, bool needRestartTiming);

protected:
    void Construct() override;
    void Release() override {}

private:
    float gameTime = 0.0f;
    float limitTime = 0.0f;
    float displayTime = 0.0f;
    bool timing = false;
    double pvpBeginGameTime = -1.0;
    std::int32_t roundTime = 0;
    float storedTime = 0.0f;
    std::int32_t overtimeIndex = 0;
    engine::RoutineHandle _tick;
    engine::RoutineHandle _versus;

    void RefreshDisplayTime();
    void RestartTick();
    engine::Routine TickRoutine();
    engine::Routine VersusRoutine();
};

} // namespace Zarn
