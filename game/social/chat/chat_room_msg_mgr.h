#pragma once

#include "game/core/base/component_singleton_ac.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Zarn::Realtime {

/// The world chat room's messages, in memory only, from the join after login until logout. Each
/// message is considered once by its id, whether it comes in the join's history or as a push, and
/// a message of a blocked player is never kept, not even after he is unblocked. Tells the world
/// chat page through "UpdateWorldMsg": true after a live message, false after a history list.
class ChatRoomMsgMgr : public ComponentSingletonAC<ChatRoomMsgMgr> {
public:
    using Body = std::shared_ptr<engine::ValueDict>;

    /// The kept bodies with their receipt keys ("ServerTimestamp", "msgId", "from"), in arrival
    /// order.
    const std::vector<Body>& Msgs() const { return _msgs; }

    /// A "ChatRoomMsg" push or a join's reply: its "msg", then its "historyMsg".
    void OnReceived(const engine::ValueDict& map);
    void AddMsg(const engine::Value& entry, bool broadcast);
    void AddHistoryMsg(const engine::Value& list);
    /// Called after additions; the room keeps arrival order.
    void SortMsg() {}
    void Clear();

protected:
    void Construct() override;
    void Release() override {}

private:
    std::unordered_set<std::int64_t> _msgIds;
    std::vector<Body> _msgs;
};

} // namespace Zarn::Realtime
