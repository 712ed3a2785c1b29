// The reply key of the flight log.
#include "game/flight_log/flight_log_profile.h"

#include "game/data/profiles/user_profile_routes.h"

namespace Zarn {
namespace {

const UserProfileRoute kFlightLog("FlightLog", &UserProfileRoutes::LoadJson<FlightLogProfile>);

} // namespace
} // namespace Zarn
