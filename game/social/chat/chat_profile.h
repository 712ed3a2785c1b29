#pragma once

#include "game/data/profiles/iprofile.h"

namespace Zarn {

class JsonRPCResult;

/// The player's chat ban: the server time until which the server refuses his world and friend
/// messages. Replies carry it as "FBT" and the realtime push "ForbiddenChat" as "time" (seconds);
/// it is compared, never cleared, so the ban ends by itself.
class ChatProfile : public IProfile {
public:
    void LoadProfile(const JsonRPCResult& reply);
    void UpdateForbiddenTextTime(double time) { _forbiddenTime = time; }
    /// True while the ban runs, after a red tip with the time it has left; the chat pages send
    /// nothing then.
    bool Forbiddened() const;
    double ForbiddenTime() const { return _forbiddenTime; }

private:
    double _forbiddenTime = 0;
};

} // namespace Zarn
