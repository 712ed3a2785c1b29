#pragma once

#include "game/core/storage/db_model.h"
#include "game/mail/mail_status.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// The game server's report of one of the player's online battles. Its fields are the columns of
/// the player's report table and the keys of a report in a reply; `id` is the server's id.
struct BattleReport : DBModel<BattleReport> {
    using DBModel::DBModel;

    /// The battle's `GameMode`.
    std::int32_t GameMode = 0;
    /// 1 won, 0 draw, -1 lost, from the player's side.
    std::int32_t GameResult = 0;
    /// The JSON list that `BattleReportDetailParser` reads.
    std::string ResultDetail;
    std::int32_t CreateAt = 0;
    std::int32_t ReadStatus = MailStatus::kUnread;
    std::int32_t PlayerId = 0;

    std::string ToString() const;
};

/// Reads a report's detail list by position; a position that is missing or will not convert
/// reads as 0 or the empty text, and a detail that is no list reads as empty.
class BattleReportDetailParser {
public:
    explicit BattleReportDetailParser(const std::string& detail);

    std::int32_t GetInt(std::size_t index) const;
    std::int64_t GetLong(std::size_t index) const;
    std::string GetString(std::size_t index) const;

    std::int32_t KillCount() const { return GetInt(0); }
    std::int32_t DestroyCount() const { return GetInt(1); }
    std::int32_t Damage() const { return GetInt(2); }
    /// Why the battle ended as it did; the report shows "Battle_Win_" or "Battle_Lose_" with it.
    std::int32_t Cause() const { return GetInt(3); }
    /// The battle's reward text.
    std::string Reward() const { return GetString(4); }
    /// 1, 2 or 3 when the player sat idle, dropped, or both.
    std::int32_t PassiveAct() const { return GetInt(5); }
    std::int32_t CauseParam() const { return GetInt(6); }
    /// Unix seconds of the battle; 0 when the report carries none.
    std::int64_t Timestamp() const { return GetLong(7); }

private:
    const engine::Value* At(std::size_t index) const;

    std::shared_ptr<engine::ValueList> rawList;
};

} // namespace Zarn
