#pragma once

#include <cstdint>
#include <vector>

namespace Zarn::Services {

class ServerContext;

/// The league's own pilots: 32 players nobody signs in as, who qualify every season with a score
/// of their own and fill the bracket to 32 behind the players who scored.
namespace LeaguePilots {

constexpr std::int32_t kCount = 32;

/// Their player ids in seeding order; made on first use.
std::vector<std::int64_t> Ids(ServerContext& server);
bool IsPilot(ServerContext& server, std::int64_t playerId);
/// A pilot's qualifying score in a season, by the server's own draw.
std::int32_t SeasonScore(std::int32_t season, std::size_t pilot);

} // namespace LeaguePilots

} // namespace Zarn::Services
