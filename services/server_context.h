#pragma once

#include "services/account/account_store.h"
#include "services/core/data_folder.h"
#include "services/core/outbox.h"
#include "services/core/server_clock.h"
#include "services/game/player_store.h"
#include "services/realtime/realtime_signer.h"
#include "services/relay/relay_roster.h"
#include "services/server_options.h"
#include "services/store/server_database.h"

#include "engine/base/ordered_dict.h"

#include <string>

namespace Zarn::Services {

/// What every service of one server shares: its clock, data folder, database, outbox, stores and
/// the addresses it hands out. Used on the server's thread only.
class RealtimeService;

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
    /// Who may enter which battle room: matchmaking names the members before "StartGame".
    RelayRoster& Roster() { return _roster; }
    /// The bare host and the port that "StartGame" sends clients to.
    const std::string& RelayHost() const { return _relayHost; }
    unsigned short RelayPort() const { return _relayPort; }
    void SetRelayAddress(std::string host, unsigned short port) {
        _relayHost = std::move(host);
        _relayPort = port;
    }

    /// The realtime channel, for game-server methods that push to players; null until it runs.
    /// It shares the server's thread, so a method may use it directly.
    RealtimeService* Realtime() const { return _realtime; }
    void SetRealtime(RealtimeService* realtime) { _realtime = realtime; }

    /// "http://host:port", the server's address for clients.
    const std::string& HttpBase() const { return _httpBase; }
    /// The realtime channel's address, "ws://host:port/realtime".
    std::string RealtimeUrl() const;
    static constexpr const char* kRealtimePath = "/realtime";
    static constexpr const char* kGamePath = "/KQ3V27/index.php";

    void SetHttpBase(std::string base) { _httpBase = std::move(base); }

    /// Whether the accounts made from now on meet the hangar guides (`ServerOptions`).
    bool GuidedAccounts() const { return _guidedAccounts; }
    void SetGuidedAccounts(bool guided) { _guidedAccounts = guided; }

    /// A push over the realtime channel to a logged-in client id; false when it has no live link
    /// or the channel is not running.
    bool PushToClient(const std::string& clientId, engine::ValueDict push) const;

private:
    ServerClock& _clock;
    DataFolder _data;
    ServerDatabase _db;
    Outbox _outbox;
    AccountStore _accounts;
    PlayerStore _players;
    RealtimeSigner _signer;
    std::string _httpBase;
    RelayRoster _roster;
    std::string _relayHost;
    unsigned short _relayPort = 0;
    RealtimeService* _realtime = nullptr;
    bool _guidedAccounts = true;
};

} // namespace Zarn::Services
