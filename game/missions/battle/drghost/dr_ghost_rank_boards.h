#pragma once

#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <optional>

namespace Zarn {

/// Which of Dr Ghost's two boards the rank page shows, and the last reply each brought. A reply is
/// always kept, but shows only while its own board is chosen; a board with no reply yet shows
/// nothing until its first comes, never the other board's rows.
class DrGhostRankBoards {
public:
    enum class Board : std::int32_t { None = -1, History = 0, Week = 1 };

    Board Selected() const { return _selected; }
    /// Chooses a board; false when it was chosen already.
    bool Select(Board board);
    /// The rows to show for the chosen board: its kept reply, or none.
    const std::optional<JsonRPCResult>& Shown() const;
    /// Keeps a reply of a board; true when that board is the one on show.
    bool Receive(Board board, JsonRPCResult reply);
    void Reset() { _selected = Board::None; }

private:
    Board _selected = Board::None;
    std::optional<JsonRPCResult> tmpHistoryResult;
    std::optional<JsonRPCResult> tmpWeekResult;
    static inline const std::optional<JsonRPCResult> kNothing;
};

} // namespace Zarn
