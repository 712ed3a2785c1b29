// The reply keys of the player's planes and what raises them.
#include "game/data/profiles/user_profile_routes.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/parts_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/premiums_profile.h"
#include "game/planes/progression/tech_profile.h"

namespace Zarn {
namespace {

// Nothing in this unit reads these constants; constructing them during static initialization is
// what ties a reply key to the LoadJson instance of one profile type. The key need not follow the
// type name: PlaneProfile goes with "OwnerPlanes" and TechProfile with "OwnerTechnology", so
// renaming a class must leave the string alone.
const UserProfileRoute kPremiumsProfile("Premiums", &UserProfileRoutes::LoadJson<PremiumsProfile>);
const UserProfileRoute kPartsProfile("Parts", &UserProfileRoutes::LoadJson<PartsProfile>);
const UserProfileRoute kBlueprintProfile("Blueprint", &UserProfileRoutes::LoadJson<BlueprintProfile>);
const UserProfileRoute kPlaneLevelProfile("PlaneLevel", &UserProfileRoutes::LoadJson<PlaneLevelProfile>);
const UserProfileRoute kPlaneProfile("OwnerPlanes", &UserProfileRoutes::LoadJson<PlaneProfile>);
const UserProfileRoute kTechProfile("OwnerTechnology", &UserProfileRoutes::LoadJson<TechProfile>);

} // namespace
} // namespace Zarn
