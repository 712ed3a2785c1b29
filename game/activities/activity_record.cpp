/*
 * Sends a reward claim and rolls back the caller's local change when the claim fails. `Send` notes
 * the record's version before the request leaves, `Settle` compares it once the reply is in, and
 * the refresh messages go out only after an actual undo.
 */
#include "game/activities/activity_record.h"

#include "engine/base/value.h"
#include "game/core/base/messenger.h"
#include "game/net/client.h"

namespace Zarn {

void ActivityClaim::Send(std::string method, std::vector<engine::Value> arguments,
                         const std::shared_ptr<ActivityRecord>& record, std::function<void()> undo) {
    // Held weakly, so a pending request does not keep the record alive.
    const std::weak_ptr<ActivityRecord> changed = record;
    const std::uint64_t version = record != nullptr ? record->Version() : 0;
    AsyncRPCExtensions::OnRequestCompleted(
        Client::BlockedRequest(std::move(method), std::move(arguments)),
        [changed, version, undo = std::move(undo)](const JsonRPCResult& reply) {
            if (!Settle(reply.Success(), changed, version, undo))
                return;
            Messenger<>::Broadcast("UserProfileUpdate", MessengerMode::DontRequireListener);
            Messenger<>::Broadcast("OAMarkUpdate", MessengerMode::DontRequireListener);
        });
}

bool ActivityClaim::Settle(bool succeeded, const std::weak_ptr<ActivityRecord>& record, std::uint64_t version,
                           const std::function<void()>& undo) {
    if (succeeded || !undo)
        return false;
    const auto current = record.lock();
    // If version 4 was noted and a reload made it 5, the undo is dropped, since it would overwrite
    // newer data. A null or destroyed record ends here too.
    if (current == nullptr || current->Version() != version)
        return false;
    undo();
    return true;
}

} // namespace Zarn
