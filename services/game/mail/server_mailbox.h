#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn::Services {

class ServerContext;
class ServerDatabase;

/// The players' system mail and battle reports as the server keeps them. Ids rise across all
/// players, so a client's highest id is the point from which it is sent newer ones; every read
/// and claim names the player, so a mail or report of another player is never seen or touched.
class ServerMailbox {
public:
    /// One mail as a client receives it, with the keys of its stored mail.
    struct Mail {
        std::int64_t id = 0;
        std::int64_t playerId = 0;
        std::string title;
        std::string content;
        std::string attachment;
        std::int32_t type = 0;
        std::int32_t receiveStatus = 0;
        std::int64_t createdAt = 0;
    };

    explicit ServerMailbox(ServerDatabase& db);

    /// Sends a system mail; with an attachment it waits to be received. The new mail's id.
    std::int64_t Send(std::int64_t playerId, const std::string& title, const std::string& content,
                      const std::string& attachment, std::int64_t now);
    /// The player's mails above the id, newest first, at most `limit`.
    std::vector<Mail> Newer(std::int64_t playerId, std::int64_t afterId, std::int32_t limit);
    /// The player's mail of that id, or none for a mail that is not the player's.
    std::optional<Mail> Find(std::int64_t playerId, std::int64_t id);
    /// Marks a waiting attachment received; false when it was not the player's or not waiting.
    bool MarkReceived(std::int64_t playerId, std::int64_t id);

    /// Writes a report of a battle of the player; its id.
    std::int64_t WriteReport(std::int64_t playerId, std::int32_t gameMode, std::int32_t gameResult,
                             const std::string& detail, std::int64_t now);
    /// The player's reports above the id, newest first, at most `limit`, as a client reads them.
    engine::ValueList NewerReports(std::int64_t playerId, std::int64_t afterId, std::int32_t limit);

    static engine::Value ToValue(const Mail& mail);

    /// Sends the player a system mail and tells the player's client over the realtime channel
    /// ("SyncSysMail"), which fetches it while the player plays. The new mail's id.
    static std::int64_t Deliver(ServerContext& server, const PlayerRecord& player, const std::string& title,
                                const std::string& content, const std::string& attachment);

private:
    ServerDatabase& _db;
};

} // namespace Zarn::Services
