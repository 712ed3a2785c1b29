// The pilot league's record, read from every reply.
#include "game/activities/invite/invite_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/net/json_rpc_result.h"
#include "game/net/rpc_result_processer.h"

namespace Zarn {
namespace {

void LoadInvite(const JsonRPCResult& reply) {
    ProfileMgr::Get<InviteProfile>()->LoadProfile(reply.Map());
}

const ReplyImport kInvite(9, "invitation", &LoadInvite);

} // namespace
} // namespace Zarn
