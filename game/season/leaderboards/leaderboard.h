#pragma once

#include <cstdint>
#include <string>

namespace engine {
class ValueList;
}

namespace Zarn {

/// One pilot of the top-players board as the server sends him: experience, this season's medals,
/// id, the season pass privilege, team, alias and the end of his VIP time.
class Leaderboard {
public:
    Leaderboard() = default;
    explicit Leaderboard(const engine::ValueList& row) { UpdateFrom(row); }

    /// Fills the row again from a seven-value list; a shorter list throws.
    void UpdateFrom(const engine::ValueList& row);

    std::int32_t Exp = 0;
    std::int32_t Medal = 0;
    std::int32_t PlayerId = 0;
    bool HasSMPrivilege = false;
    std::int32_t TeamId = 0;
    std::string UserAlias;
    double VipTime = 0.0;
};

} // namespace Zarn
