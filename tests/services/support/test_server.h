#pragma once

#include "services/cloudwing_server.h"
#include "services/core/server_clock.h"
#include "services/support/test_client.h"
#include "support/temp_folder.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace testing_support {

/// A loopback address of this test process's own, so that servers of tests running at once
/// never share a port: 127.x.y.z from the process id.
inline std::string OwnLoopbackAddress() {
    const auto pid = static_cast<unsigned>(getpid());
    return "127." + std::to_string(1 + (pid >> 16) % 254) + "." + std::to_string((pid >> 8) & 0xFF) + "." +
           std::to_string(pid & 0xFF);
}

/// A cloudwing-server on its own address and data folder, with a clock the test moves. The clock
/// stands between moves, so that a time the test reads is the time the server counts with, however
/// long the machine takes between the two. It stops when the object goes; `Restart` stops it and
/// starts a new one on the same data folder.
class TestServer {
public:
    TestServer() {
        _clock.Hold();
        Start();
    }
    /// A server whose options the test changes first (its address and data folder stay its own).
    explicit TestServer(std::function<void(Zarn::Services::ServerOptions&)> adjust) : _adjust(std::move(adjust)) {
        _clock.Hold();
        Start();
    }
    ~TestServer() { _server.reset(); }

    void Restart() {
        _server.reset();
        Start();
    }

    /// Moves the held clock on to the next `hour`:00 of the universal day (the zone of the test
    /// pilots), so that a test whose half hours or windows must stay within one day passes at
    /// any hour it runs.
    void MoveToHourOfDay(int hour) {
        constexpr std::int64_t kDay = 24 * 3600;
        const std::int64_t now = _clock.NowSeconds();
        const std::int64_t wanted = static_cast<std::int64_t>(hour) * 3600;
        _clock.Advance((((wanted - now % kDay) % kDay + kDay) % kDay) * 1000);
    }

    Zarn::Services::CloudwingServer& Server() { return *_server; }
    Zarn::Services::ServerClock& Clock() { return _clock; }
    const std::string& Address() const { return _address; }
    unsigned short Port() const { return _server->Port(); }
    const TempFolder& Data() const { return _data; }

    HttpResult Post(const std::string& path, const std::string& body,
                    const std::map<std::string, std::string>& headers = {}) {
        return HttpPost(_address, Port(), path, body, headers);
    }
    /// The reply of a JSON request, as a dictionary (empty when the reply is not a JSON object).
    engine::ValueDict Json(const std::string& path, const std::string& body) {
        const auto parsed = engine::Json::TryParse(Post(path, body).body);
        const auto dict = parsed ? parsed->AsDict() : nullptr;
        return dict ? *dict : engine::ValueDict();
    }
    /// A game-server call: the method and its arguments as JSON text, and the user id.
    engine::ValueDict Call(const std::string& method, const std::string& args, const std::string& userId) {
        const std::string params = args.empty() ? "[\"" + userId + "\"]" : "[" + args + ",\"" + userId + "\"]";
        return Json("/KQ3V27/index.php", "{\"method\":\"" + method + "\",\"params\":" + params + "}");
    }
    /// The messages of the outbox, oldest first.
    std::vector<engine::ValueDict> Outbox() const {
        std::vector<engine::ValueDict> messages;
        std::ifstream in(_data.Path() / "outbox.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (const auto dict = engine::Json::Parse(line).AsDict())
                messages.push_back(*dict);
        }
        return messages;
    }

private:
    void Start() {
        Zarn::Services::ServerOptions options;
        options.address = _address;
        options.dataFolder = _data.Path().string();
        // The services' tests are about other things than the hangar guides, unless they say so.
        options.guidedAccounts = false;
        if (_adjust)
            _adjust(options);
        _server = std::make_unique<Zarn::Services::CloudwingServer>(options, _clock);
        _server->Start();
    }

    // The tables the server reads are the build's packed ones.
    ScopedEnv _content{"CLOUDWING_CONTENT_DIR", CW_BUILD_CONTENT_DIR};
    TempFolder _data;
    std::string _address = OwnLoopbackAddress();
    Zarn::Services::ServerClock _clock;
    std::function<void(Zarn::Services::ServerOptions&)> _adjust;
    std::unique_ptr<Zarn::Services::CloudwingServer> _server;
};

} // namespace testing_support
