#pragma once

namespace Zarn {

/// Names of messenger events that pages of several features listen to.
struct MessengerName {
    /// The top-players board: its slots and count, the last season's slots and count, and whether
    /// the rows were just fetched.
    static constexpr const char* MSG_UpdatePlayerLeaderboard = "UpdatePlayerLeaderboard";
};

} // namespace Zarn
