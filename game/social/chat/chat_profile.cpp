/*
 * Holds the end time of the chat ban as replies bring it and compares it with the server clock on
 * each check.
 */
#include "game/social/chat/chat_profile.h"

#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/net/json_rpc_result.h"
#include "game/ui/pages/tips_mgr.h"

namespace Zarn {

void ChatProfile::LoadProfile(const JsonRPCResult& reply) {
    // A reply without a numeric "FBT" leaves the known end time as it was.
    if (const engine::Value* time = reply.TryGetValue("FBT"); time != nullptr && time->IsNumber())
        _forbiddenTime = time->ToDouble();
}

// Not a silent query: each call during a ban creates another tip. At exactly the end time the ban
// is over, so the time left is always above zero.
bool ChatProfile::Forbiddened() const {
    const double now = TimeManager::InstAC()->ServerTimestamp();
    if (now >= _forbiddenTime)
        return false;
    const std::string left = TimeFormatter::FormatTime(_forbiddenTime - now, TimeFormatter::TimeUnitType::t1);
    ZarnGUI::TipsMgr::Inst()->Create("ForbiddenTextMsg", engine::Color::Red(), {left});
    return true;
}

} // namespace Zarn
