/*
 * Remembers the chosen board and each board's last reply, so that a late reply is kept without
 * disturbing the rows on show.
 */
#include "game/missions/battle/drghost/dr_ghost_rank_boards.h"

namespace Zarn {

bool DrGhostRankBoards::Select(Board board) {
    if (board == _selected)
        return false;
    _selected = board;
    return true;
}

const std::optional<JsonRPCResult>& DrGhostRankBoards::Shown() const {
    switch (_selected) {
    case Board::History:
        return tmpHistoryResult;
    case Board::Week:
        return tmpWeekResult;
    case Board::None:
        break;
    }
    // The method returns a reference, so the empty answer must outlive the call.
    return kNothing;
}

bool DrGhostRankBoards::Receive(Board board, JsonRPCResult reply) {
    if (board == Board::None)
        return false;
    (board == Board::History ? tmpHistoryResult : tmpWeekResult) = std::move(reply);
    return board == _selected;
}

} // namespace Zarn
