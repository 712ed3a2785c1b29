#pragma once

#include "game/realtime/groups/online_state_mgr.h"

namespace Zarn::Realtime {

/// What pages that show players' online states ask once a second: whether any shown state is no
/// longer the player's current one. `Rows` is a list of rows (or pointers to rows) with a
/// `PlayerId` and the shown `IsOnline()`.
struct OnlineStatusHelper {
    template <typename Rows>
    static bool HasAnyOnlineStatusChanged(const Rows& rows) {
        for (const auto& row : rows)
            if (row->IsOnline() != OnlineStateMgr::GetOnlineIntState(row->PlayerId))
                return true;
        return false;
    }
};

} // namespace Zarn::Realtime
