// The return-player record, read from the "Return" member of the activity centre's record.
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/activities/return/return_profile.h"
#include "game/data/profiles/user_profile_routes.h"

namespace Zarn {
namespace {

void LoadActivityRecord(const engine::Value& value) {
    const auto text = UserProfileRoutes::TextOf(value);
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto record = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* member = record ? record->Find("Return") : nullptr;
    const auto event = member != nullptr ? member->AsDict() : nullptr;
    ReturnProfile::Own()->LoadProfile(event.get());
}

const UserProfileRoute kActivityRecord("OAProfile", &LoadActivityRecord);

} // namespace
} // namespace Zarn
