// The realtime commands of the territory battles' groups. Each brings the war up to the clock
// first, so that a group is open exactly while its battle is unsettled and before its hour, runs
// in one transaction, and then sends what changed: the group to both teams, the region's row to
// the links that follow the map.
#include "services/game/world/territory/battle/battle_groups.h"
#include "services/game/world/territory/territory_war.h"
#include "services/realtime/realtime_commands.h"
#include "services/server_context.h"

#include "engine/base/log.h"
#include "engine/storage/transaction.h"

namespace Zarn::Services {
namespace {

using Step = std::int32_t (*)(BattleGroups& groups, RealtimeCommand& command);

void Run(RealtimeCommand& command, Step step) {
    BattleGroups::Sweep(command.server);
    TerritoryWar war(command.server);
    BattleGroups groups(war);
    std::int32_t code = BattleGroups::kOk;
    {
        engine::Transaction transaction(command.server.Database().Db());
        war.Advance();
        code = step(groups, command);
        transaction.Commit();
    }
    war.Publish(nullptr);
    command.reply.Set("code", code);
    if (code != BattleGroups::kOk) {
        command.reply.Remove("group");
        command.reply.Set("msg", "territory group command refused");
    }
}

void Subscribe(RealtimeCommand& command) {
    Run(command,
        [](BattleGroups& groups, RealtimeCommand& c) { return groups.Subscribe(c.clientId, c.message, c.reply); });
}

void Join(RealtimeCommand& command) {
    Run(command, [](BattleGroups& groups, RealtimeCommand& c) { return groups.Join(c.clientId, c.message, c.reply); });
}

void Leave(RealtimeCommand& command) {
    Run(command, [](BattleGroups& groups, RealtimeCommand& c) { return groups.Leave(c.clientId); });
}

void UpdateActor(RealtimeCommand& command) {
    Run(command,
        [](BattleGroups& groups, RealtimeCommand& c) { return groups.UpdateActor(c.clientId, c.message, c.reply); });
}

void Kick(RealtimeCommand& command) {
    Run(command, [](BattleGroups& groups, RealtimeCommand& c) { return groups.Kick(c.clientId, c.message, c.reply); });
}

void Mine(RealtimeCommand& command) {
    Run(command, [](BattleGroups& groups, RealtimeCommand& c) { return groups.Mine(c.clientId, c.reply); });
}

const RealtimeCommandEntry kSubscribe("SubscribeGroup_TB", &Subscribe);
const RealtimeCommandEntry kJoin("JoinGroup_TB", &Join);
const RealtimeCommandEntry kLeave("LeaveGroup_TB", &Leave);
const RealtimeCommandEntry kUpdateActor("UpdateActorProperty_TB", &UpdateActor);
const RealtimeCommandEntry kKick("KickInGroup_TB", &Kick);
const RealtimeCommandEntry kMine("GetTBGroup", &Mine);

} // namespace
} // namespace Zarn::Services
