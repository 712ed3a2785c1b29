/*
 * Sends two server requests by method name, and turns dotted version texts into single numbers
 * that can be compared. `CompareVersion` rests wholly on `CalcVersionVal`, so a malformed version
 * in either argument throws out of the comparison too.
 */
#include "game/data/profiles/profile_utils.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "game/data/config/game_config.h"
#include "game/data/config/platform_config.h"
#include "game/net/async_json_rpc.h"

#include <limits>

namespace Zarn {

ServerRegion ProfileUtils::GetServerRegion() {
    return GameConfig::Region();
}

void ProfileUtils::RequestUpdateUserProfile() {
    engine::Log::Debug("Profile refresh: UpdateUserProfile");
    // The plain request: no disconnect page; the reply is imported by the reply processing.
    AsyncJsonRPC::Request("UpdateUserProfile");
}

void ProfileUtils::ResponseServerCallbackMsg(const std::string& msg) {
    engine::Log::Debug("Server callback answered: " + msg);
    // The answer to a question the server put in a signed chunk: "<question id>:<answer>".
    AsyncJsonRPC::Request("ClientResponseCallbackMsg", {engine::Value(msg)});
}

// Only the sign matters: "1.2.3" against "1.3.0" gives 1002003 - 1003000 = -997. Both texts need
// the same number of pieces, as "1.2" gives 1002 but "1.2.0" gives 1002000.
std::int32_t ProfileUtils::CompareVersion(std::string_view a, std::string_view b) {
    return CalcVersionVal(a) - CalcVersionVal(b);
}

std::int32_t ProfileUtils::CalcVersionVal(std::string_view version) {
    if (version.empty())
        return 0;
    std::int64_t value = 0;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t dot = version.find('.', start);
        // For the last piece there is no dot, and `npos` as the count takes the rest of the text.
        const std::string_view piece = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        const auto number = engine::NumberParse::TryParseInt32(piece);
        if (!number)
            throw engine::FormatError("not a version number: " + std::string(version));
        value = first ? *number : value * 1000 + *number;
        if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
            throw engine::OverflowError("version beyond 32 bits: " + std::string(version));
        if (dot == std::string_view::npos)
            return static_cast<std::int32_t>(value);
        start = dot + 1;
    }
}

} // namespace Zarn
