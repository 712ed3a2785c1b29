#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn::Services {

class GameCall;
class ServerContext;

/// The questions the server puts to a player's client, and their answers. Only the operator asks
/// (a program that embeds the server, on its thread), and only through the server's own push to
/// the player's live realtime link:
///
///   - a request question pushes "ClientRequest" with params {"q": id, "ask": what}; the client
///     sends "ClientRequest" back with those params, and the params it sent are the answer;
///   - a message question pushes a signed "ExecLua" chunk that evaluates the operator's Lua
///     expression on the client and sends "ClientResponseCallbackMsg" with "<id>:<result>".
///
/// Each account's open questions are held until answered. An answer counts only from the account
/// that was asked, for a question of that kind that is still open; it is recorded once, with the
/// time, and the question closes. A player with no live link is not asked.
class ClientQuestions {
public:
    enum class Kind { Request, Message };

    static constexpr std::int32_t kNoSuchQuestion = -50611; ///< not his, not open, or of the other kind
    static constexpr std::int32_t kMalformedAnswer = -50612;

    struct Question {
        std::int64_t id = 0;
        std::int64_t playerId = 0;
        Kind kind = Kind::Request;
        std::string ask;
        std::int64_t askedAt = 0;
        std::optional<std::string> answer;
        std::int64_t answeredAt = 0;
    };

    /// Asks the player; the question's id, or nothing when he has no live link. `ask` is any
    /// value for a request question and the Lua expression's text for a message question.
    static std::optional<std::int64_t> Ask(ServerContext& server, std::int64_t playerId, Kind kind,
                                           const engine::Value& ask);
    /// A question by its id, answered or not.
    static std::optional<Question> Find(ServerContext& server, std::int64_t questionId);
    /// The player's questions still waiting for their answers, oldest first.
    static std::vector<Question> Open(ServerContext& server, std::int64_t playerId);

    /// The answers, as the game's methods take them.
    static void AnswerRequest(GameCall& call);
    static void AnswerMessage(GameCall& call);

    /// The chunk that a message question pushes.
    static std::string MessageChunk(std::int64_t questionId, const std::string& expression);
};

} // namespace Zarn::Services
