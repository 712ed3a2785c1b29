// The friend lists every reply may bring.
#include "game/net/rpc_result_processer.h"
#include "game/social/friends/friend_sys_profile.h"

namespace Zarn {
namespace {

void LoadFriends(const JsonRPCResult& reply) {
    FriendSysProfile::Inst()->LoadProfile(reply);
}

const ReplyImport kFriends(3, "friends", &LoadFriends);

} // namespace
} // namespace Zarn
