#pragma once

#include "game/data/profiles/iprofile.h"

#include <optional>
#include <string>

namespace Zarn {

/// Server switches for game functions ("GameFunction"). Its one switch is where the cross-promotion
/// of another game is open: empty for nowhere, "*" for every channel, else the channel ids. It runs
/// at every reply that carries the key. The value is kept here, not only in the cross-promotion
/// table, because the login that brings it also brings "ConfigData", which drops and rebuilds
/// every table: the rebuilt table takes the switch from this profile.
class GameFunctionProfile : public IProfile {
public:
    /// A text that is not an object closes the promotion; an object without the member leaves the
    /// switch as it was; a member that is not a text sets none (closed as well).
    void LoadProfile(const std::optional<std::string>& jsonContent);

    /// Whether any reply of this login has set the switch.
    bool HasChannelsByServer() const { return _hasChannels; }
    /// The channels the server opened; none when it sent a value that is no text.
    const std::optional<std::string>& ChannelsByServer() const { return _channelsByServer; }

private:
    void SetChannels(std::optional<std::string> channels);

    bool _hasChannels = false;
    std::optional<std::string> _channelsByServer;
};

} // namespace Zarn
