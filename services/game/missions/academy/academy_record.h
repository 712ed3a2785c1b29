#pragma once

#include "services/game/game_call.h"

#include "game/missions/academy/pilot_academy_cfg_data.h"
#include "game/missions/academy/pilot_academy_type.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Zarn::Services {

/// A player's pilot academy as the server keeps it, under the profile key "PilotAcademy" in the
/// shape the client reads: "Valid", "Time", "Frozen" and "Medal" as numbers, the amounts per task
/// type ("Cache"), the received goals, exchanges and boxes as JSON texts. Beside them it keeps
/// what only the server counts: the days the player logged in ("Logins", on the day "LastLogin").
///
/// The amounts of the task types that the player's own records count (level, battles, medals)
/// are taken from those records while the programme runs; from its end on, the amounts stay as
/// they were last answered, so that progress made afterwards does not count.
struct AcademyRecord {
    bool valid = true;
    double time = 0;
    bool frozen = false;
    std::int32_t medal = 0;
    std::map<std::int32_t, std::int32_t> cache;
    std::vector<std::int32_t> benefits;
    std::vector<std::int32_t> checkpoint;
    std::vector<std::int32_t> task;
    std::map<std::int32_t, std::int32_t> consumption;
    std::vector<std::int32_t> sumTask;
    std::int32_t logins = 0;
    std::int64_t lastLogin = 0;

    /// The stored record, or none for a player who has none.
    static std::optional<AcademyRecord> Read(const PlayerRecord& player);
    /// Stores it and answers it as the changed "PilotAcademy".
    void Write(GameCall& call) const;

    double OutDateTime(const PlayerRecord& player) const;
    bool IsOutOfDate(const PlayerRecord& player, double now) const;
    std::int32_t DaysAfterRegister(const PlayerRecord& player, double now) const;

    std::vector<std::int32_t>* Received(PilotAcademyType kind);
    const std::vector<std::int32_t>* Received(PilotAcademyType kind) const;
    bool IsReceived(PilotAcademyType kind, std::int32_t combineId) const;
    /// The amount counted towards a goal of that task type now.
    std::int32_t Amount(const PlayerRecord& player, std::int32_t taskType, double now) const;
    /// Takes the amounts of the player's records into "Cache", while the programme runs.
    void RefreshCache(const PlayerRecord& player, double now);
    /// Whether a checkpoint, task, benefit or box is left to claim (the exchanges do not count).
    bool HasAnyReward(const PlayerRecord& player, double now) const;
};

/// The task types the server counts itself: a day reported for duty and the days logged in, both
/// the days the player logged in while the programme runs.
constexpr std::int32_t kDutyTask = 100;
constexpr std::int32_t kLoginDaysTask = 101;

} // namespace Zarn::Services
