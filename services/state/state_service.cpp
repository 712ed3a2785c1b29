/*
 * Answers the client's question about which servers are open and where the game server is. Handle
 * checks the request, starts from defaults that have everything open, lays the owner's state file
 * over them, adds the optional script chunk with its signature and writes it all as JSON. Both
 * files are read anew for each valid request, and nothing is kept between calls.
 */
#include "services/state/state_service.h"

#include "services/core/crypto.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace Zarn::Services {
namespace {

// The server names the client asks about: the regions, the account login and the channel's login.
constexpr const char* kStateKeys[] = {"Global", "China", "User", "ChannelSdk"};
constexpr const char* kRegions[] = {"Global", "China"};

// Binary mode keeps the bytes exactly as stored, which matters for the chunk, as its signature
// covers them. An unopenable file gives nullopt, while an empty one gives an empty string.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The status goes out twice, as the HTTP status and as "code" in the body, where success has 0.
HttpReply Error(int status, const std::string& message) {
    auto body = std::make_shared<engine::ValueDict>();
    body->Set("code", status);
    body->Set("errorMsg", message);
    HttpReply reply;
    reply.status = status;
    reply.body = engine::Json::Write(engine::Value(body));
    return reply;
}

} // namespace

HttpReply StateService::Handle(const HttpRequest& request) {
    const auto parsed = engine::Json::TryParse(request.body);
    const auto query = parsed ? parsed->AsDict() : nullptr;
    // cmd points into the parsed request, so parsed and query must outlive its last use.
    const engine::Value* cmd = query ? query->Find("cmd") : nullptr;
    if (request.method != "POST" || cmd == nullptr || !cmd->Is<std::string>())
        return Error(400, "malformed request");
    if (cmd->Get<std::string>() != "GetServerState")
        return Error(404, "unknown command " + cmd->Get<std::string>());

    auto state = std::make_shared<engine::ValueDict>();
    for (const char* key : kStateKeys)
        state->Set(key, true);
    auto urls = std::make_shared<engine::ValueDict>();
    for (const char* region : kRegions)
        urls->Set(region, _server.HttpBase() + ServerContext::kGamePath);
    engine::Value url(urls);

    if (const auto text = ReadFile(_server.Data().StatePath())) {
        const auto owner = engine::Json::TryParse(*text);
        const auto dict = owner ? owner->AsDict() : nullptr;
        if (!dict) {
            engine::Log::Error("state: " + _server.Data().StatePath().string() + " is not a JSON object; ignored");
        } else {
            // Merged key by key: {"state": {"China": false}} closes China and leaves the other
            // defaults true. Keys without a default are added as well.
            if (const auto overrides = dict->Find("state") ? dict->Find("state")->AsDict() : nullptr) {
                for (const auto& entry : *overrides)
                    state->Set(entry.key, entry.value);
            }
            // Unlike "state", this replaces the default whole: an owner's "url" with only "Global"
            // leaves no entry for "China".
            if (const engine::Value* ownerUrl = dict->Find("url"))
                url = *ownerUrl;
        }
    }

    auto body = std::make_shared<engine::ValueDict>();
    body->Set("code", 0);
    if (const auto chunk = ReadFile(_server.Data().ChunkPath())) {
        body->Set("lua", *chunk);
        // Signs the same string that is sent as "lua"; altering either one alone would break the
        // client's check.
        body->Set("luaSign", Crypto::Ed25519SignHex(_server.Data().ScriptSigningKey(), *chunk));
    }
    body->Set("state", engine::Value(state));
    body->Set("url", url);
    HttpReply reply;
    reply.body = engine::Json::Write(engine::Value(body));
    return reply;
}

} // namespace Zarn::Services
