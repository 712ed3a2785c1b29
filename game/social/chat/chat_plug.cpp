// The chat ban that every reply may carry.
#include "game/data/profiles/profile_mgr.h"
#include "game/net/rpc_result_processer.h"
#include "game/social/chat/chat_profile.h"

namespace Zarn {
namespace {

void LoadChat(const JsonRPCResult& reply) {
    ProfileMgr::Get<ChatProfile>()->LoadProfile(reply);
}

// After the season, before the anti-addiction limits.
const ReplyImport kChat(6, "chat", &LoadChat);

} // namespace
} // namespace Zarn
