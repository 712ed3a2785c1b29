#pragma once

#include "game/net/json_rpc_param.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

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
    /// Hands the reply to every registered loader, by place.
    static void ImportGameData(const JsonRPCResult& reply);
    static bool NeedTriggerProfileUpdate(const JsonRPCResult& reply);
};

/// The feature loaders that read their own members of every reply. Each registers from a file of
/// its own folder with a `ReplyImport` at namespace scope, naming its place in the fixed order
/// (docs/how-to/feature.md lists the places); a loader reads the members it knows and ignores
/// the rest.
class ReplyImports {
public:
    using Loader = void (*)(const JsonRPCResult& reply);
    struct Entry {
        std::int32_t place = 0;
        std::string name;
        Loader loader = nullptr;
    };

    static void Register(std::int32_t place, std::string name, Loader loader);
    /// Every registration, by place (those of one place in the order they were made).
    static std::vector<Entry> InOrder();
    /// What is wrong with these registrations, one line each: a place claimed twice, a place
    /// below 1. Empty when they are sound.
    static std::vector<std::string> Clashes(std::span<const Entry> entries);
};

/// Registers one loader of the reply import when the program starts.
struct ReplyImport {
    ReplyImport(std::int32_t place, std::string name, ReplyImports::Loader loader) {
        ReplyImports::Register(place, std::move(name), loader);
    }
};

} // namespace Zarn
