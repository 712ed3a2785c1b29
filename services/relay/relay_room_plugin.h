#pragma once

#include "engine/relay/relay_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Zarn::Services {

class RelayServerRoom;

/// What a room's plugin may do to its room: read it, and raise events as the room itself
/// (sender 0), which no member can.
class RelayRoomHost {
public:
    virtual ~RelayRoomHost() = default;
    virtual const RelayServerRoom& Room() const = 0;
    /// To the listed members, or to every active member when the list is empty.
    virtual void RaiseEvent(std::uint8_t code, std::span<const std::uint8_t> parameters, bool reliable,
                            const std::vector<std::int32_t>& actors = {}) = 0;
};

/// The server side of a room's rules: told of the room's life and of every event a member
/// raises, which it may keep from the other members. Runs on the relay's thread.
class RelayRoomPlugin {
public:
    virtual ~RelayRoomPlugin() = default;
    virtual void OnCreated(RelayRoomHost&) {}
    virtual void OnJoined(RelayRoomHost&, std::int32_t /*actor*/, bool /*rejoined*/) {}
    virtual void OnLeft(RelayRoomHost&, std::int32_t /*actor*/, bool /*inactive*/) {}
    /// Whether the event goes on to its receivers.
    virtual bool OnEvent(RelayRoomHost&, std::int32_t /*sender*/, std::uint8_t /*code*/,
                         std::span<const std::uint8_t> /*parameters*/) {
        return true;
    }
    virtual void OnTick(RelayRoomHost&, std::int64_t /*nowMs*/) {}
};

/// Plugins by the names that rooms ask for in their options.
class RelayRoomPlugins {
public:
    using Factory = std::function<std::unique_ptr<RelayRoomPlugin>()>;

    static void Register(const std::string& name, Factory factory);
    static void Unregister(const std::string& name);
    /// Null for a name nobody registered.
    static std::unique_ptr<RelayRoomPlugin> Create(const std::string& name);
};

} // namespace Zarn::Services
