#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/scene/task.h"
#include "game/realtime/command_result.h"

#include <cstdint>
#include <string>

namespace Zarn::Realtime {

/// What the shared member rows, the plane change, the kick and the invitation pages need of a
/// group, whichever manager keeps it: its identity and mode, its members' actor properties by
/// client id, and the two member commands, which each kind of group sends over its own channel.
class IGroup {
public:
    virtual ~IGroup() = default;

    virtual std::string ToString() const = 0;
    virtual const std::string& GetId() const = 0;
    virtual std::int32_t GetGameMode() const = 0;
    virtual std::int32_t GetActMode() const = 0;
    virtual const engine::OrderedDict<std::string>& GetActorProperties() const = 0;
    virtual bool GetIsFriendlyBattle() const = 0;
    virtual engine::Task<CommandResult> UpdateActorProperty(engine::ValueDict actorProperty) = 0;
    virtual engine::Task<CommandResult> RemovePlayer(std::string clientId) = 0;
};

} // namespace Zarn::Realtime
