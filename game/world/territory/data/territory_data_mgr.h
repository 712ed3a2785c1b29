#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/base/component_singleton.h"

#include <string>

namespace Zarn {

/// Keeps the territory state current between replies through the realtime channel. After each
/// login and reconnection it subscribes to its game server's territory data ("SubsTerritoryData")
/// and fetches the rows once ("GetTerritoryData") when the server is ahead of the client's copy;
/// then "UpdateTerritoryData" pushes bring changed rows. Region data carries a sequence number
/// that only moves forward, so a push no newer than what was applied, from a reply or an earlier
/// push, is dropped. A push of a malformed row is logged and changes nothing. The server may also
/// replace the war's rules ("SyncTerritoryMisc"); a text that does not load keeps the old rules.
class TerritoryDataMgr : public ComponentSingleton<TerritoryDataMgr> {
public:
    void Subs();
    void GetTerritoryData();
    /// Applies the rows of "data" when the message's "_sn" is newer than the applied one.
    void UpdateTerritoryData(const engine::ValueDict& message);
    void ProcessCmdInMainThread(engine::ValueDict map, std::string rawText);

    bool EnableSyncTerritoryMisc() const { return _enableSyncTerritoryMisc; }
    void SetEnableSyncTerritoryMisc(bool enable) { _enableSyncTerritoryMisc = enable; }

protected:
    void Construct() override;
    void Release() override;

private:
    void OnDisconnected() {}
    static engine::ValueDict HostArguments();

    bool _enableSyncTerritoryMisc = true;
};

} // namespace Zarn
