// The flight log's method in the sweep over every method a client can reach.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "FlightLogLogic:Stamp",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
