#include "services/game/realtime/client_questions.h"

#include "services/core/crypto.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/social/chat/chat_links.h"
#include "services/realtime/realtime_service.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"

#include <charconv>

namespace Zarn::Services {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS client_questions (
    question_id INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL,
    kind TEXT NOT NULL,
    ask TEXT NOT NULL,
    asked_at INTEGER NOT NULL,
    answer TEXT,
    answered_at INTEGER NOT NULL DEFAULT 0
);
)sql";

constexpr const char* kColumns = "SELECT question_id, player_id, kind, ask, asked_at, answer, answered_at "
                                 "FROM client_questions ";
/// A callback's answer text is kept to this many bytes.
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

const char* KindName(ClientQuestions::Kind kind) {
    return kind == ClientQuestions::Kind::Request ? "request" : "message";
}

void MakeTable(ServerContext& server) {
    server.Database().Db().ExecuteScript(kSchema);
}

std::vector<ClientQuestions::Question> Read(engine::Statement statement) {
    std::vector<ClientQuestions::Question> found;
    while (statement.Step()) {
        ClientQuestions::Question question;
        question.id = statement.ColumnInt64(0);
        question.playerId = statement.ColumnInt64(1);
        question.kind =
            statement.ColumnText(2) == "request" ? ClientQuestions::Kind::Request : ClientQuestions::Kind::Message;
        question.ask = statement.ColumnText(3);
        question.askedAt = statement.ColumnInt64(4);
        if (!statement.ColumnIsNull(5))
            question.answer = statement.ColumnText(5);
        question.answeredAt = statement.ColumnInt64(6);
        found.push_back(std::move(question));
    }
    return found;
}

/// A Lua string literal of any text: quotes, backslashes and every byte outside printable ASCII
/// written as escapes, so that the text can only ever be the string.
std::string LuaQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            quoted += '\\' + std::to_string(c / 100) + std::to_string(c / 10 % 10) + std::to_string(c % 10);
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

/// Records the answer of the caller's open question `id` of that kind, or refuses.
void Record(GameCall& call, std::int64_t id, ClientQuestions::Kind kind, const std::string& answer) {
    ServerContext& server = call.Server();
    MakeTable(server);
    const int changed = server.Database().Execute(
        "UPDATE client_questions SET answer = ?1, answered_at = ?2 WHERE question_id = ?3 AND player_id = ?4 "
        "AND kind = ?5 AND answer IS NULL",
        {answer, server.Clock().NowSeconds(), id, call.Player().playerId, std::string(KindName(kind))});
    if (changed == 0)
        Fail(ClientQuestions::kNoSuchQuestion, "no such open question for this player");
}

} // namespace

std::string ClientQuestions::MessageChunk(std::int64_t questionId, const std::string& expression) {
    return "local run = load(\"return \" .. " + LuaQuoted(expression) +
           ")\n"
           "local ok, result = false, \"not an expression\"\n"
           "if run then ok, result = pcall(run) end\n"
           "host.type(\"Zarn::ProfileUtils\").ResponseServerCallbackMsg(\"" +
           std::to_string(questionId) + ":\" .. (ok and \"\" or \"error: \") .. tostring(result))\n";
}

std::optional<std::int64_t> ClientQuestions::Ask(ServerContext& server, std::int64_t playerId, Kind kind,
                                                 const engine::Value& ask) {
    const std::optional<std::string> clientId = ChatLinks::ClientOf(server, playerId);
    RealtimeService* realtime = server.Realtime();
    if (!clientId || realtime == nullptr)
        return std::nullopt;
    if (kind == Kind::Message && !ask.Is<std::string>())
        return std::nullopt;
    MakeTable(server);
    const std::string askText = kind == Kind::Message ? ask.Get<std::string>() : engine::Json::Write(ask);
    server.Database().Execute("INSERT INTO client_questions (player_id, kind, ask, asked_at) VALUES (?1, ?2, ?3, ?4)",
                              {playerId, std::string(KindName(kind)), askText, server.Clock().NowSeconds()});
    const std::int64_t id = server.Database().Db().LastInsertRowId();
    engine::ValueDict push;
    if (kind == Kind::Request) {
        engine::ValueDict params;
        params.Set("q", engine::Value(id));
        params.Set("ask", ask);
        push.Set("cmd", engine::Value(std::string("ClientRequest")));
        push.Set("params", engine::Value(std::make_shared<engine::ValueDict>(std::move(params))));
    } else {
        const std::string chunk = MessageChunk(id, askText);
        push.Set("cmd", engine::Value(std::string("ExecLua")));
        push.Set("script", engine::Value(chunk));
        push.Set("sign", engine::Value(Crypto::Ed25519SignHex(server.Data().ScriptSigningKey(), chunk)));
    }
    if (!realtime->Push(*clientId, std::move(push))) {
        server.Database().Execute("DELETE FROM client_questions WHERE question_id = ?1", {id});
        return std::nullopt;
    }
    return id;
}

std::optional<ClientQuestions::Question> ClientQuestions::Find(ServerContext& server, std::int64_t questionId) {
    MakeTable(server);
    auto found = Read(server.Database().Query(std::string(kColumns) + "WHERE question_id = ?1", {questionId}));
    if (found.empty())
        return std::nullopt;
    return found.front();
}

std::vector<ClientQuestions::Question> ClientQuestions::Open(ServerContext& server, std::int64_t playerId) {
    MakeTable(server);
    return Read(server.Database().Query(
        std::string(kColumns) + "WHERE player_id = ?1 AND answer IS NULL ORDER BY question_id", {playerId}));
}

// [params]: the params of the "ClientRequest" push, sent back; they must name the question.
void ClientQuestions::AnswerRequest(GameCall& call) {
    const engine::ValueDict& params = call.DictArg(0);
    const engine::Value* id = params.Find("q");
    if (id == nullptr || !id->IsInteger() || id->ToInt64() <= 0)
        Fail(kMalformedAnswer, "the answer names no question");
    Record(call, id->ToInt64(), Kind::Request,
           engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(params))));
}

// [msg]: "<question id>:<answer>", as the message question's chunk sends it.
void ClientQuestions::AnswerMessage(GameCall& call) {
    const std::string& message = call.TextArg(0);
    const std::size_t colon = message.find(':');
    std::int64_t id = 0;
    const char* end = message.data() + (colon == std::string::npos ? 0 : colon);
    const auto [stop, error] = std::from_chars(message.data(), end, id);
    if (colon == std::string::npos || colon == 0 || error != std::errc() || stop != end || id <= 0)
        Fail(kMalformedAnswer, "the answer names no question");
    const std::string answer = message.substr(colon + 1);
    if (answer.size() > kMaxAnswerBytes)
        Fail(kMalformedAnswer, "the answer is too long");
    Record(call, id, Kind::Message, answer);
}

namespace {

const GameMethod kClientRequest("ClientRequest", &ClientQuestions::AnswerRequest);
const GameMethod kClientResponseCallbackMsg("ClientResponseCallbackMsg", &ClientQuestions::AnswerMessage);

} // namespace

} // namespace Zarn::Services
