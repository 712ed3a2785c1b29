#include "services/game/game_service.h"

#include "services/core/gzip.h"
#include "services/core/log_text.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/server_context.h"
#include "services/server_options.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/storage/transaction.h"

#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::size_t kUserIdLength = 32;

std::string ErrorBody(std::int32_t code, const std::string& message, std::int64_t now) {
    auto reply = std::make_shared<engine::ValueDict>();
    reply->Set("code", code);
    reply->Set("errorMsg", message);
    reply->Set("ServerTime", now);
    return engine::Json::Write(engine::Value(reply));
}

} // namespace

HttpReply GameService::Finish(const HttpRequest& request, int status, std::int32_t code, std::string text) {
    HttpReply reply;
    reply.status = status;
    reply.headers.emplace_back("JsonRPC-Code", std::to_string(code));
    if (Gzip::Accepts(request.Header("accept-encoding"))) {
        reply.headers.emplace_back("Content-Encoding", "gzip");
        reply.body = Gzip::Compress(text);
    } else {
        reply.body = std::move(text);
    }
    return reply;
}

HttpReply GameService::Handle(const HttpRequest& request) {
    const std::int64_t now = _server.Clock().NowMs();
    if (request.method != "POST")
        return Finish(request, 405, 405, ErrorBody(405, "the game server takes POST only", now));
    std::string body = request.body;
    if (request.Header("content-encoding") == "gzip") {
        try {
            body = Gzip::Decompress(body, ServerOptions::kBodyLimit);
        } catch (const std::exception&) {
            return Finish(request, 400, 400, ErrorBody(400, "unreadable gzip body", now));
        }
    }
    return Call(request, body);
}

HttpReply GameService::Call(const HttpRequest& request, const std::string& body) {
    const std::int64_t now = _server.Clock().NowMs();
    const auto parsed = engine::Json::TryParse(body);
    const auto envelope = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* method = envelope ? envelope->Find("method") : nullptr;
    const engine::Value* params = envelope ? envelope->Find("params") : nullptr;
    const auto list = params ? params->AsList() : nullptr;
    if (!method || !method->Is<std::string>() || !list || list->Empty())
        return Finish(request, 400, 400, ErrorBody(400, "malformed request", now));

    // The client appends the user id, or null while it knows none.
    std::vector<engine::Value> args = list->Items();
    const engine::Value userValue = args.back();
    args.pop_back();
    if (!userValue.IsNone() && !userValue.Is<std::string>())
        return Finish(request, 400, 400, ErrorBody(400, "malformed request", now));
    const std::string userId = userValue.IsNone() ? std::string() : userValue.Get<std::string>();

    const std::string& name = method->Get<std::string>();
    const GameMethods::Method* found = GameMethods::Find(name);
    if (found == nullptr) {
        engine::Log::Warning("game: unknown method " + LogText(name));
        return Finish(request, 404, 404, ErrorBody(404, "unknown method " + name, now));
    }

    GameCall call(_server, request, name, std::move(args), userId);
    std::int32_t code = GameCode::kOk;
    std::string message;
    engine::ValueDict told;
    engine::Transaction transaction(_server.Database().Db());
    try {
        if (found->needs == GameMethods::Needs::Player) {
            if (userId.empty())
                Fail(GameCode::kUserIdZero, "no user id");
            if (userId.size() != kUserIdLength)
                Fail(GameCode::kIdLengthIncorrect, "bad user id");
            auto player = _server.Players().Find(userId);
            if (!player)
                Fail(GameCode::kUserNotExist, "no such player");
            call.SetPlayer(std::move(*player));
        }
        found->handler(call);
        if (call.HasPlayer() && call.ProfileChanged())
            _server.Players().Save(call.Player());
        transaction.Commit();
    } catch (const GameFailure& failure) {
        transaction.Rollback();
        code = failure.code;
        message = failure.message;
        told = failure.told;
    }
    engine::Log::Info("game: " + name + " -> " + std::to_string(code));

    auto reply = std::make_shared<engine::ValueDict>();
    reply->Set("code", code);
    reply->Set("errorMsg", message);
    reply->Set("ServerTime", now);
    if (code == GameCode::kOk) {
        for (const auto& entry : call.Reply())
            reply->Set(entry.key, entry.value);
    }
    for (const auto& entry : told)
        reply->Set(entry.key, entry.value);
    return Finish(request, 200, code, engine::Json::Write(engine::Value(reply)));
}

} // namespace Zarn::Services
