#pragma once

#include <string>

namespace Zarn::Services {

struct PublicFacts;

/// Who sent a chat message, as receivers read it from the body: name, avatar, VIP flag, season
/// privilege and team. The body is the sender's own writing, so every key a receiver could take
/// any of these from, under each of its names, is written anew from the server's records.
struct ChatSender {
    /// The stored body (a JSON object's text, as `ChatBody::Checked` leaves it) with the sender's
    /// facts in place of his own word for them.
    static std::string Stamped(const std::string& body, const PublicFacts& sender);
};

} // namespace Zarn::Services
