// The activity centre's records as the reply key "OAProfile" carries them: one JSON object whose
// members feed the records of the periods, the tasks, the sign-in, the return, the fund and the
// rest. Each member's own reader is handed its value, and the whole text goes through the
// profile as a reply hands it. Whatever the text holds, each reader takes it or logs it, and a
// text read once reads the same way again.

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_client.h"
#include "game/activities/oa_profile.h"
#include "game/data/profiles/profile_mgr.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

namespace {

using Zarn::OAProfile;

cw_fuzz::ClientWorld world("cw_fuzz_activity_records");

/// Loads the text, and tells whether the load went through.
bool Loaded(const std::string& text) {
    try {
        const auto profile = Zarn::ProfileMgr::Get<OAProfile>();
        profile->SetDirty();
        profile->LoadProfile(text);
        return true;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "fuzz activity records");
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    world.Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Zarn::ProfileMgr::Unload<OAProfile>();
    const auto parsed = engine::Json::TryParse(text);
    const auto record = parsed ? parsed->AsDict() : nullptr;
    // Each member's reader on its own: the member's value, or none as when it is missing.
    for (const OAProfile::Member& member : OAProfile::Members()) {
        try {
            member.loader(record != nullptr ? record->Find(member.key) : nullptr);
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "fuzz activity member");
        }
    }
    const bool first = Loaded(text);
    world.RunFrame();
    cw_fuzz::Check(Loaded(text) == first, "a record read twice read otherwise the second time");
    world.RunFrame();
    return 0;
}
