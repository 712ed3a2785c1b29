// The return-player record, read from the "Return" member of the activity centre's record.
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/activities/oa_profile.h"
#include "game/activities/return/return_profile.h"

namespace Zarn {
namespace {

void LoadEvent(const engine::Value* value) {
    const auto event = value != nullptr ? value->AsDict() : nullptr;
    ReturnProfile::Own()->LoadProfile(event.get());
}

// The last member of the fan-out.
const OAProfileMember kReturn(90, "Return", &LoadEvent);

} // namespace
} // namespace Zarn
