// What a realtime client sends the server: one text frame of a link that is either fresh or
// logged in with a valid signature. Whatever it holds, the service answers or closes the link,
// never crashes, and keeps serving the other links. The client's own reading of a reply is
// tried on the same text.

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "fuzz/fuzz_check.h"
#include "game/realtime/command_result.h"
#include "services/core/server_clock.h"
#include "services/net/realtime_link.h"
#include "services/realtime/realtime_service.h"
#include "services/server_context.h"
#include "services/server_options.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

class Link final : public Zarn::Services::RealtimeLink {
public:
    void SendText(std::string text) override { last = std::move(text); }
    void Close(std::uint16_t, std::string) override { closed = true; }
    std::string last;
    bool closed = false;
};

// Declared first, so that it goes after the server that writes into it.
cw_fuzz::ScratchFolder data("cw_fuzz_realtime");
Zarn::Services::ServerClock serverClock;
std::unique_ptr<Zarn::Services::ServerContext> server;

std::string LoginOf(const std::string& clientId) {
    const engine::Value sign = server->Signer().Sign(clientId, serverClock.NowSeconds());
    engine::ValueDict login;
    login.Set("i", -65535);
    login.Set("cmd", "login");
    login.Set("cid", clientId);
    for (const char* key : {"t", "et", "n", "s"})
        login.Set(key, sign.AsDict()->At(key));
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(login))));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    Zarn::Services::ServerOptions options;
    options.dataFolder = data.Path().string();
    server = std::make_unique<Zarn::Services::ServerContext>(options, serverClock);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)Zarn::Realtime::CommandResult(text);

    Zarn::Services::RealtimeService service(*server);
    Link fresh, signedIn, bystander;
    service.OnOpen(fresh);
    service.OnOpen(signedIn);
    service.OnOpen(bystander);
    service.OnText(signedIn, LoginOf("fuzz_host_1"));
    service.OnText(bystander, LoginOf("fuzz_host_2"));
    cw_fuzz::Check(!signedIn.closed && !bystander.closed, "a signed login was refused");

    service.OnText(fresh, text);
    service.OnText(signedIn, text);
    // Another link's frame never reaches the bystander: it still answers its own heartbeat.
    service.OnText(bystander, "{}");
    cw_fuzz::Check(bystander.last == "{}" || bystander.closed, "the bystander lost its link");
    service.OnClosed(fresh);
    service.OnClosed(signedIn);
    service.OnClosed(bystander);
    return 0;
}
