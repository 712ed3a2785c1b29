// The pilot academy's record, read from every reply.
#include "game/data/profiles/profile_mgr.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/net/rpc_result_processer.h"

namespace Zarn {
namespace {

void LoadPilotAcademy(const JsonRPCResult& reply) {
    ProfileMgr::Get<PilotAcademyProfile>()->LoadProfile(reply.Map());
}

// First of the feature loaders, but after the reply's profile keys: the level and the battle
// record that the freeze or switch-off is judged on are in by then.
const ReplyImport kPilotAcademy(1, "pilot academy", &LoadPilotAcademy);

} // namespace
} // namespace Zarn
