#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn::Services {

class GameCall;

/// The game server's methods by name ("Service:Method", or a bare name such as "Login"). Each
/// feature folder registers its own handlers from its own file with a `GameMethod` at namespace
/// scope, so that adding a feature touches no central list.
class GameMethods {
public:
    enum class Needs { Nothing, Player };
    using Handler = std::function<void(GameCall&)>;
    struct Method {
        Handler handler;
        Needs needs = Needs::Player;
    };

    static void Register(std::string name, Handler handler, Needs needs);
    static const Method* Find(std::string_view name);
    /// Every registered name, in order: what a client may call.
    static std::vector<std::string> Names();
};

/// Registers one method when the program starts.
struct GameMethod {
    GameMethod(std::string name, GameMethods::Handler handler, GameMethods::Needs needs = GameMethods::Needs::Player) {
        GameMethods::Register(std::move(name), std::move(handler), needs);
    }
};

} // namespace Zarn::Services
