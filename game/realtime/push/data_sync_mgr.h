#pragma once

#include "engine/base/delegate.h"
#include "engine/base/ordered_dict.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <set>
#include <string>

namespace Zarn::Realtime {

/// Turns the realtime server's general pushes into what the client does about them: a game-server
/// request for changed data, pushed reply data fed straight into the reply import, mail syncs
/// after a random delay, a profile refresh, chat bans, and pushed script chunks, which run only
/// under a valid signature of the build's script key. Pushes that carry the sequence number of the
/// server's player data apply only when it is newer than the data the client holds. It also tells
/// the realtime server which team the player is in, again after every drop of the link.
class DataSyncMgr : public ComponentSingleton<DataSyncMgr> {
public:
    /// The key of a script push's signature (hex, over the script's bytes).
    static constexpr const char* kScriptSignKey = "sign";

    using Action = engine::Delegate<void()>;

    void ProcessCmdInMainThread(engine::ValueDict map, std::string rawText);
    void JoinTeam();
    void LeftTeam();
    /// Runs the action once after a random delay of 0.5 s to `maxDelay` s of game time (5 s below
    /// 1); a request of the same name while one waits is covered by it.
    void TimeSlice(const std::string& name, Action action, float maxDelay);
    void OnDisconnected();

    std::int32_t TeamId() const { return _teamId; }
    bool SliceWaiting(const std::string& name) const { return _sliceCmds.contains(name); }

protected:
    void Construct() override;
    void Release() override;
    void OnFrame() override;

private:
    std::int32_t _teamId = 0;
    std::set<std::string> _sliceCmds;
};

} // namespace Zarn::Realtime
