/*
 * Counts fight seconds in a routine and derives the displayed time from them and the limit. Timing
 * resets the count, while ReTiming and Overtime keep it and move the limit. Versus periods are
 * measured separately, against real time.
 */
#include "game/battle/modes/fight_time_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/battle/field/enter_anim_mgr.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zarn {

void FightTimeMgr::Construct() {
    GetGameObject().SetName("FightTimeMgr");
}

void FightTimeMgr::Timing(float limit) {
    overtimeIndex = 0;
    limitTime = limit;
    timing = true;
    gameTime = 0.0f;
    RefreshDisplayTime();
    RestartTick();
}

void FightTimeMgr::ReTiming(float limit) {
    if (!timing)
        return;
    // The limit is kept as a point on the fight clock: 30 more seconds at 50 gives 80, and 30 is
    // shown.
    limitTime = gameTime + limit;
    RefreshDisplayTime();
    RestartTick();
}

void FightTimeMgr::Overtime(float extraTime) {
    ++overtimeIndex;
    ReTiming(extraTime);
}

void FightTimeMgr::RefreshDisplayTime() {
    displayTime = std::max(0.0f, limitTime > 0.0f ? limitTime - gameTime : gameTime);
}

void FightTimeMgr::RestartTick() {
    // The old routine must stop first, or two would count each second twice.
    StopRoutine(_tick);
    _tick = StartRoutine(TickRoutine());
}

engine::Routine FightTimeMgr::TickRoutine() {
    while (timing) {
        // The enter animation does not use up fight time, though the loop keeps running.
        if (!EnterAnimMgr::IsPlayingNow())
            gameTime += 1.0f;
        RefreshDisplayTime();
        co_await engine::WaitForSeconds{1.0f};
    }
}

void FightTimeMgr::SetPvpBeginTime(double roomTime, float periodTime, bool needRestartTiming) {
    engine::Log::Info("SetPvpBeginTime " + std::to_string(roomTime));
    const double now = engine::Time::RealTimeSinceStartup();
    float period = periodTime;
    if (pvpBeginGameTime > 0.0) {
        // If a 180-second period began at 10 and the next call comes at 195, 5 seconds are over,
        // so a period of 120 becomes 115.
        const double passed = now - pvpBeginGameTime - roundTime;
        // The upper bound is raised to at least 1 because clamp needs ordered bounds. An early
        // call gives a negative overrun and is held at periodTime.
        period = std::clamp(periodTime - std::trunc(static_cast<float>(passed)), 1.0f, std::max(1.0f, periodTime));
    } else {
        pvpBeginGameTime = now;
    }
    roundTime = static_cast<std::int32_t>(period);
    displayTime = period;
    if (needRestartTiming) {
        StopRoutine(_versus);
        _versus = StartRoutine(VersusRoutine());
    }
}

engine::Routine FightTimeMgr::VersusRoutine() {
    while (displayTime > 0.0f)
        co_await engine::WaitForSecondsRealtime{1.0f};
}

} // namespace Zarn
