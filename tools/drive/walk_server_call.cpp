#include "tools/drive/walk_driver.h"

#include "services/game/game_call.h"
#include "services/game/game_methods.h"

#include <fmt/format.h>

namespace walks {

engine::ValueDict WalkDriver::CallServerMethod(const std::string& method, std::vector<engine::Value> args,
                                               std::int64_t playerId) {
    const Zarn::Services::GameMethods::Method* found = Zarn::Services::GameMethods::Find(method);
    if (found == nullptr)
        throw WalkFailure(fmt::format("server_call: the server has no method \"{}\"", method));
    engine::ValueDict reply;
    std::string refusal;
    RunOnSignedInPlayer(
        "server_call",
        [&](Zarn::Services::GameCall& call) {
            // A refusal changes nothing, as on the server: the record is put back as it was.
            const Zarn::Services::PlayerRecord before = call.Player();
            try {
                found->handler(call);
                reply = call.Reply();
            } catch (const Zarn::Services::GameFailure& failure) {
                refusal = fmt::format("{} (code {})", failure.message, failure.code);
                call.SetPlayer(before);
            }
        },
        playerId, std::move(args));
    if (!refusal.empty())
        throw WalkFailure(fmt::format("server_call {}: the server refused: {}", method, refusal));
    return reply;
}

} // namespace walks
