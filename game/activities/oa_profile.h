#pragma once

#include "engine/base/value.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The activity centre's records as one reply key, "OAProfile": a JSON object whose members feed
/// the records of the activities. The server sends it whole; a member that is missing hands its
/// record none, which empties it (or does what that record's rule says). Each family registers its
/// members from its own folder with an `OAProfileMember` at namespace scope, at the member's place
/// in the fan-out order: 1 "DailyFFRwd", 2 "SumFFRwd", 3 "BigFightRwd", 4 "Register", 5 "SignIn",
/// 6 "FestivalLogin", 7 "DailyPeriod", 8 "FesExc", 9 "GiftCode", 10 "DailyConsume",
/// 11 "SumConsume", 12 "DailyRecharge", 13 "SumRecharge", 14 "Bulletin", 15 "Fundation",
/// 16 "DailyShare", 17 "FestivalShare", 18 "Return".
class OAProfile : public JsonProfile, public IProfile {
public:
    /// A member's loader: its value, or null when the member is missing.
    using Loader = void (*)(const engine::Value* value);
    struct Member {
        std::int32_t order = 0;
        std::string key;
        Loader loader = nullptr;
    };

    static void Register(std::int32_t order, std::string key, Loader loader);
    /// Every member, in fan-out order.
    static const std::vector<Member>& Members();

    /// The members a complete record has, for the server's copy.
    static std::vector<std::string> MemberKeys();

protected:
    void Load(const std::optional<std::string>& jsonContent) override;
};

struct OAProfileMember {
    OAProfileMember(std::int32_t order, std::string key, OAProfile::Loader loader) {
        OAProfile::Register(order, std::move(key), loader);
    }
};

} // namespace Zarn
