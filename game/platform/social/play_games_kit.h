#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Zarn {

/// The device's games kit as the game sees it: sign-in, its state and the local player's id.
/// A desktop has no such kit: `Available` is false, a sign-in is answered "unavailable" on the
/// spot and nobody is ever signed in.
class PlayGamesKit {
public:
    static constexpr const char* kUnavailable = "unavailable";

    std::function<void(const std::string&)> OnSignedIn;
    std::function<void(const std::string&)> OnSignInFailed;

    bool Available() const { return false; }
    /// Starts a sign-in; `silent` asks nothing of the player. The answer comes through the two
    /// handlers.
    void SignIn(bool silent);
    void SignOut();
    bool SignedIn() const { return _playerId.has_value(); }
    const std::optional<std::string>& PlayerId() const { return _playerId; }

private:
    std::optional<std::string> _playerId;
};

} // namespace Zarn
