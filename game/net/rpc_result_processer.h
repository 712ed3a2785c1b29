#pragma once

#include "game/net/json_rpc_param.h"
#include "game/net/json_rpc_result.h"

namespace Zarn {

/// Applies every game-server reply to the player's data before its caller sees it: the server
/// clock, the error codes this layer reports itself, the members that name `UserProfile`
/// properties (in their import order), the feature profiles that read their own members, and one
/// broadcast saying whether the profile changed ("UserProfileUpdate") or only game data
/// ("MSG_GameDataUpdate"). Failed replies are applied too; realtime pushes come without request.
class RPCResultProcesser {
public:
    static void Process(const JsonRPCParam* request, const JsonRPCResult& reply);

    static void ProcessError(const JsonRPCParam* request, const JsonRPCResult& reply);
    static void ImportUserData(const JsonRPCResult& reply);
    static void ImportGameData(const JsonRPCResult& reply);
    static bool NeedTriggerProfileUpdate(const JsonRPCResult& reply);
};

} // namespace Zarn
