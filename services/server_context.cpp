/*
 * Sets up what the server's services share and derives two things from it: the realtime address
 * and a push to one client.
 */
#include "services/server_context.h"

#include "services/realtime/realtime_service.h"

namespace Zarn::Services {

// Members initialise in the header's declaration order, so _data must stay declared before _db,
// _outbox and _signer, which read from it.
ServerContext::ServerContext(const ServerOptions& options, ServerClock& clock)
    : _clock(clock), _data(options.dataFolder), _db(_data.DatabasePath().string()), _outbox(_data.OutboxPath(), clock),
      _accounts(_db, clock), _players(_db), _signer(_data.RealtimeKey()), _guidedAccounts(options.guidedAccounts) {}

std::string ServerContext::RealtimeUrl() const {
    std::string url = _httpBase;
    if (url.starts_with("http"))
        url.replace(0, 4, "ws");
    return url + kRealtimePath;
}

bool ServerContext::PushToClient(const std::string& clientId, engine::ValueDict push) const {
    return _realtime != nullptr && _realtime->Push(clientId, std::move(push));
}

} // namespace Zarn::Services
