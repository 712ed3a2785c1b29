#pragma once

#include "game/core/base/component_singleton.h"

#include "engine/base/ordered_dict.h"

#include <string>

namespace Zarn::Realtime {

/// Sends the world chat room's commands and takes the room's pushes ("ChatRoomMsg", handed to
/// `ChatRoomMsgMgr`) and the player's personal notices ("RealtimeMsg": a donation received, a
/// battle invitation). A notice addressed to another server is ignored.
class RealtimeMsgMgr : public ComponentSingleton<RealtimeMsgMgr> {
public:
    /// Joins the room; with `getHistoryMsg` the reply brings the room's recent messages.
    void JoinChatRoom(const std::string& convId, bool getHistoryMsg);
    void GetChatRoomHistoryMsg(const std::string& convId);
    void OnRealtimeMsg(const engine::ValueDict& push);

protected:
    void Construct() override;
    void Release() override;

private:
    void OnCommand(engine::ValueDict map, std::string rawText);
    void OnDisconnected() {}
    void Run(const std::string& command, engine::ValueDict args);
};

} // namespace Zarn::Realtime
