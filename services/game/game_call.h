#pragma once

#include "services/game/game_code.h"
#include "services/net/http_message.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn::Services {

class ServerContext;

/// A handler's refusal: the call changes nothing and the reply carries the code.
struct GameFailure {
    std::int32_t code;
    std::string message;
    /// Reply members that tell the client more about the refusal.
    engine::ValueDict told;
};

[[noreturn]] inline void Fail(std::int32_t code, std::string message) {
    throw GameFailure{code, std::move(message), {}};
}

/// A refusal with one more reply member (the reason of a refused bid as a number, say).
[[noreturn]] inline void FailTelling(std::int32_t code, std::string message, const std::string& key,
                                     engine::Value value) {
    GameFailure failure{code, std::move(message), {}};
    failure.told.Set(key, std::move(value));
    throw failure;
}

/// A player's stored profile: the reply keys of the client's profiles, values as they are sent
/// (many of them JSON texts inside strings).
struct PlayerRecord {
    std::int64_t playerId = 0;
    std::string userId;
    engine::ValueDict profile;
};

/// One call of a game-server method as its handler sees it: the positional arguments without the
/// trailing user id, the user id, the player when the method needs one, and the reply being made.
/// Changing a profile key through `SetProfile` stores it and sends it back in the reply, so that
/// the client's profiles follow.
class GameCall {
public:
    GameCall(ServerContext& server, const HttpRequest& http, std::string method, std::vector<engine::Value> args,
             std::string userId)
        : _server(server), _http(http), _method(std::move(method)), _args(std::move(args)), _userId(std::move(userId)) {
    }

    ServerContext& Server() { return _server; }
    const HttpRequest& Http() const { return _http; }
    const std::string& Method() const { return _method; }
    const std::string& UserId() const { return _userId; }
    std::size_t ArgCount() const { return _args.size(); }

    /// Argument `index` of the expected type; a missing or mistyped one fails with kDataError.
    const std::string& TextArg(std::size_t index) const;
    std::int64_t IntArg(std::size_t index) const;
    /// An integer argument that the tables read as 32 bits (an id, a level, a count): one beyond
    /// that range fails with kDataError rather than wrapping round to another value.
    std::int32_t Int32Arg(std::size_t index) const;
    bool BoolArg(std::size_t index) const;
    const engine::ValueDict& DictArg(std::size_t index) const;
    /// Argument `index` of any type; a missing one fails with kDataError.
    const engine::Value& AnyArg(std::size_t index) const { return Arg(index); }

    /// The caller's player; fails when the method needs one and there is none.
    PlayerRecord& Player();
    bool HasPlayer() const { return _player.playerId != 0; }
    void SetPlayer(PlayerRecord player) { _player = std::move(player); }

    void SetProfile(const std::string& key, engine::Value value);
    /// Sends every profile key of the player.
    void SendWholeProfile();
    engine::ValueDict& Reply() { return _reply; }
    bool ProfileChanged() const { return _profileChanged; }

private:
    const engine::Value& Arg(std::size_t index) const;

    ServerContext& _server;
    const HttpRequest& _http;
    std::string _method;
    std::vector<engine::Value> _args;
    std::string _userId;
    PlayerRecord _player;
    engine::ValueDict _reply;
    bool _profileChanged = false;
};

} // namespace Zarn::Services
