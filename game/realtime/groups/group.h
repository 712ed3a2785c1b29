#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/realtime/groups/group_result.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Zarn::Realtime {

/// The client's record of a pre-battle group: the server's group dictionary read into fields,
/// with one actor-property map per member, keyed by the member's realtime client id. The group
/// manager builds it from replies and pushes and flags the match's success and whether it may
/// still be cancelled; pages read the members and their ready flags from it.
class Group {
public:
    std::string Id;
    std::int32_t State = 0;
    std::int32_t GameMode = 0;
    std::int32_t ActMode = 0;
    std::optional<std::string> MasterAlias;
    bool IsFriendlyBattle = false;
    bool Visible = false;
    std::optional<std::string> MasterCid;
    bool MatchBegin = false;
    bool MatchWillBegin = false;
    bool IsRematch = false;
    /// Members by client id; a member whose entry was no map stands as null.
    engine::OrderedDict<std::string> ActorProperties;
    std::int32_t MaxPlayerCount = 0;
    bool MatchSuccess = false;
    bool Cancelable = true;
    std::int32_t Camp = -1;
    std::shared_ptr<engine::ValueDict> RawDict;

    static std::unique_ptr<Group> FromDictionary(const std::shared_ptr<engine::ValueDict>& map);
    /// Applies a group dictionary of the same id; one of another id is logged and ignored.
    void UpdateFrom(const std::shared_ptr<engine::ValueDict>& map);

    /// A member's properties, or null for a non-member (or a member without a map).
    std::shared_ptr<engine::ValueDict> Member(const std::string& clientId) const;
    std::int32_t PlayerCount() const { return static_cast<std::int32_t>(ActorProperties.Count()); }
    bool IsRoomFull() const { return MaxPlayerCount == PlayerCount(); }
    bool IsMaster() const;
    bool IsMaster(const std::string& clientId) const { return MasterCid && *MasterCid == clientId; }
    bool ContainPlayer(const std::string& clientId) const { return ActorProperties.Contains(clientId); }
    bool ContainPlayer(std::int32_t playerId) const;
    bool IsReady(const std::string& clientId) const;
    bool IsReady() const;
    bool IsAllReady() const;
    std::string ToString() const;
};

} // namespace Zarn::Realtime
