#pragma once

#include "engine/base/ordered_dict.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// A chat message body as a sender posts it, judged before it is stored: a JSON object whose
/// text "_c" is valid UTF-8, not blank, within the client's own limits in UTF-16 units and lines.
/// What is stored drops the keys that only a receiver sets, and names the sender by his stored
/// alias, so that nobody can write as someone else.
struct ChatBody {
    static constexpr std::int32_t kTooLong = -51104;
    static constexpr std::int32_t kEmpty = -51107;

    /// The body to store; refuses (rolling the call back) one that breaks a rule.
    static std::string Checked(const std::string& posted, const std::string& senderAlias);
};

} // namespace Zarn::Services
