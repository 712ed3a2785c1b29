// The play-time limits a reply brings.
#include "game/data/profiles/profile_mgr.h"
#include "game/net/anti_addiction_profile.h"
#include "game/net/rpc_result_processer.h"

namespace Zarn {
namespace {

void LoadAntiAddiction(const JsonRPCResult& reply) {
    ProfileMgr::Get<AntiAddictionProfile>()->Load(reply);
}

// After the chat, before the champions league.
const ReplyImport kAntiAddiction(7, "anti-addiction", &LoadAntiAddiction);

} // namespace
} // namespace Zarn
