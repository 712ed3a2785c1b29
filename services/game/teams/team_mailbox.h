#pragma once

#include "services/game/game_call.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

class ServerDatabase;

/// The teams' mail as the server keeps it: one row per mail and team, which every member reads
/// from his own join on. Ids rise across all teams, so a client's highest id is the point from
/// which it is sent newer mail.
class TeamMailbox {
public:
    /// Mails sent in one synchronisation; the client keeps the newest 50 at hand.
    static constexpr std::int32_t kSyncLimit = 100;

    explicit TeamMailbox(ServerDatabase& db);

    std::int64_t Send(std::int64_t teamId, std::int64_t senderId, const std::string& senderName,
                      std::int32_t senderTitle, const std::string& title, const std::string& content, std::int64_t now);

    /// Answers "TeamMails": the caller's team's mails above `afterId` sent since he joined,
    /// newest first; none outside a team.
    static void AnswerSync(GameCall& call, std::int64_t afterId);

private:
    ServerDatabase& _db;
};

} // namespace Zarn::Services
