// "CreatSignature": a fresh realtime login signature, only for the caller's own client id.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/realtime/realtime_client_id.h"
#include "services/server_context.h"

namespace Zarn::Services {
namespace {

void CreateSignature(GameCall& call) {
    const std::string& clientId = call.TextArg(0);
    // A signature for anyone else's client id would let the caller log in to the channel as them.
    if (clientId != RealtimeClientId::Of(call.Player()))
        Fail(GameCode::kForbidden, "CreatSignature: not the caller's client id");
    const auto sign = call.Server().Signer().Sign(clientId, call.Server().Clock().NowSeconds()).AsDict();
    for (const auto& entry : *sign)
        call.Reply().Set(entry.key, entry.value);
}

const GameMethod kCreateSignature("CreatSignature", &CreateSignature);

} // namespace
} // namespace Zarn::Services
