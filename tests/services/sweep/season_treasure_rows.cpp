// The season-end chest of the medal league: the caller's own last season, which for the sweeping
// pilot left no chest.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "TeamLogic:ReceiveTeamSeasonChest",
     {NoOther(kOwnProfileOnly), NoTitle(), Stale(""), NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
