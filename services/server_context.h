#pragma once

#include "services/account/account_store.h"
#include "services/core/data_folder.h"
#include "services/core/outbox.h"
#include "services/core/server_clock.h"
#include "services/game/player_store.h"
#include "services/realtime/realtime_signer.h"
#include "services/server_options.h"
#include "services/store/server_database.h"

#include <string>

namespace Zarn::Services {

/// What every service of one server shares: its clock, data folder, database, outbox, stores and
/// the addresses it hands out. Used on the server's thread only.
class ServerContext {
public:
    ServerContext(const ServerOptions& options, ServerClock& clock);

    ServerClock& Clock() { return _clock; }
    DataFolder& Data() { return _data; }
    ServerDatabase& Database() { return _db; }
    Outbox& Mail() { return _outbox; }
    AccountStore& Accounts() { return _accounts; }
    PlayerStore& Players() { return _players; }
    const RealtimeSigner& Signer() const { return _signer; }

    /// "http://host:port", the server's address for clients.
    const std::string& HttpBase() const { return _httpBase; }
    /// The realtime channel's address, "ws://host:port/realtime".
    std::string RealtimeUrl() const;
    static constexpr const char* kRealtimePath = "/realtime";
    static constexpr const char* kGamePath = "/KQ3V27/index.php";

    void SetHttpBase(std::string base) { _httpBase = std::move(base); }

private:
    ServerClock& _clock;
    DataFolder _data;
    ServerDatabase _db;
    Outbox _outbox;
    AccountStore _accounts;
    PlayerStore _players;
    RealtimeSigner _signer;
    std::string _httpBase;
};

} // namespace Zarn::Services
