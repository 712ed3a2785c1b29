/*
 * Keeps two process-wide registries, commands by name and tick functions in order of registration,
 * which features fill from static objects such as kTiming before the service uses them. Both live
 * in function-local statics, so they are built on first use and a registration from another source
 * file works whatever the initialization order.
 */
#include "services/realtime/realtime_commands.h"

#include "services/server_context.h"

#include <map>
#include <stdexcept>

namespace Zarn::Services {
namespace {

std::map<std::string, RealtimeCommands::Handler, std::less<>>& Table() {
    static std::map<std::string, RealtimeCommands::Handler, std::less<>> table;
    return table;
}

/// The server clock in Unix milliseconds, which the client takes as its own.
void Timing(RealtimeCommand& command) {
    command.reply.Set("t", command.server.Clock().NowMs());
}

const RealtimeCommandEntry kTiming("timing", &Timing);

} // namespace

void RealtimeCommands::Register(std::string name, Handler handler) {
    // `name` is copied into the table, not moved, because the error message still needs it.
    if (!Table().emplace(name, std::move(handler)).second)
        throw std::logic_error("realtime command registered twice: " + name);
}

const RealtimeCommands::Handler* RealtimeCommands::Find(std::string_view name) {
    auto it = Table().find(name);
    // The pointer stays valid as later commands register, since map nodes do not move.
    return it == Table().end() ? nullptr : &it->second;
}

static std::vector<RealtimeTicks::Tick>& Ticks() {
    static std::vector<RealtimeTicks::Tick> ticks;
    return ticks;
}

void RealtimeTicks::Register(Tick tick) {
    Ticks().push_back(tick);
}

void RealtimeTicks::RunAll(ServerContext& server) {
    for (const Tick tick : Ticks())
        tick(server);
}

std::vector<std::string> RealtimeCommands::Names() {
    std::vector<std::string> names;
    for (const auto& [name, handler] : Table())
        names.push_back(name);
    return names;
}

} // namespace Zarn::Services
