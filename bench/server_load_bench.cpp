// The local server under a crowd: 200 signed-in pilots on loopback, each on a link of its own that
// it keeps open, sending what a client in the hangar sends (the profile refresh, the mail and
// battle-report syncs, the cup's stakes, the campaign map's refresh and a page record) one request
// after the other for a few seconds. Figures: the replies the server gives a second, and the 99th
// percentile of a reply's time.
#include "bench/figure.h"
#include "services/cloudwing_server.h"
#include "services/core/server_clock.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/device/paths.h"

#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr int kPilots = 200;
constexpr auto kWarmUp = std::chrono::seconds(1);
constexpr auto kMeasured = std::chrono::seconds(5);
constexpr const char* kGamePath = "/KQ3V27/index.php";

/// A link that stays open, as the game's HTTP client keeps one.
class Link {
public:
    Link(const std::string& address, unsigned short port) : _address(address), _stream(_io) {
        _stream.connect(tcp::endpoint(asio::ip::make_address(address), port));
    }

    /// Posts the body and gives the reply's body; throws on a broken link or a status other than 200.
    std::string Post(const std::string& target, const std::string& body) {
        http::request<http::string_body> request{http::verb::post, target, 11};
        request.set(http::field::host, _address);
        request.set(http::field::content_type, "application/json");
        request.keep_alive(true);
        request.body() = body;
        request.prepare_payload();
        http::write(_stream, request);
        http::response<http::string_body> response;
        http::read(_stream, _buffer, response);
        if (response.result_int() != 200)
            throw std::runtime_error("the server answered " + std::to_string(response.result_int()));
        return response.body();
    }

private:
    std::string _address;
    asio::io_context _io;
    beast::tcp_stream _stream;
    beast::flat_buffer _buffer;
};

std::string Call(const std::string& method, const std::string& args, const std::string& userId) {
    return "{\"method\":\"" + method + "\",\"params\":[" + (args.empty() ? "" : args + ",") + "\"" + userId + "\"]}";
}

/// A pilot's requests in the hangar, in turn; CW_SERVER_MIX names one method to send alone, to
/// see what each costs.
std::vector<std::string> Mix(const std::string& userId) {
    std::vector<std::string> mix = {
        Call("UpdateUserProfile", "", userId),
        Call("MailLogic:SyncMail", R"("1.0.0","Linux","Local_",0,"",0)", userId),
        Call("MailLogic:SyncBattleReport", "0", userId),
        Call("ChampionsLeagueLogic:GetChampionsStake", "", userId),
        Call("MapLogic:RefreshMap", "", userId),
        Call("SyncPageRecord", R"("WD")", userId),
    };
    if (const char* only = std::getenv("CW_SERVER_MIX"); only != nullptr && *only != '\0') {
        const std::string wanted = std::string("{\"method\":\"") + only + "\"";
        std::erase_if(mix, [&](const std::string& call) { return !call.starts_with(wanted); });
        if (mix.empty())
            throw std::runtime_error(std::string("no request of the crowd is named ") + only);
    }
    return mix;
}

struct Load {
    double repliesPerSecond = 0;
    double p99Ms = 0;
};

/// A signed-in guest's user id.
std::string SignIn(Link& link, int index) {
    const std::string account = "crowd-" + std::to_string(index);
    const auto reply = engine::Json::Parse(link.Post(
        "/user/thirdpartlogin",
        R"({"accountId":")" + account + R"(","thirdPart":"Guest","game":"HN8","thirdPartAccountAsUserId":true})"));
    const auto dict = reply.AsDict();
    if (dict == nullptr || !dict->Contains("userId"))
        throw std::runtime_error("the guest sign-in gave no user id");
    const std::string userId = dict->At("userId").ToString();
    const auto login = engine::Json::Parse(link.Post(
        kGamePath,
        Call("Login",
             R"({"platform":2,"channel":"Local_","version":"1.0.0","zone":0,"region":"Global"},")" + account + "\"",
             userId)));
    const auto answer = login.AsDict();
    if (answer == nullptr || answer->At("code").ToInt32() != 0)
        throw std::runtime_error("the crowd's login was refused");
    return userId;
}

Load Measure() {
    // The server's line for each request would be most of its work here.
    engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    // The server reads the build's packed tables.
    ::setenv(engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR, 0);
    const auto data = std::filesystem::temp_directory_path() / ("cw-server-load-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    Load load;
    {
        Zarn::Services::ServerClock clock;
        Zarn::Services::ServerOptions options;
        options.address = "127.0.0.1";
        options.port = 0;
        options.relayPort = 0;
        options.dataFolder = data.string();
        options.guidedAccounts = false;
        Zarn::Services::CloudwingServer server(options, clock);
        server.Start();

        std::atomic<bool> failed{false};
        std::atomic<int> ready{0};
        std::atomic<bool> measuring{false};
        std::atomic<bool> stop{false};
        std::vector<std::vector<double>> times(kPilots);
        std::vector<std::thread> pilots;
        for (int i = 0; i < kPilots; ++i) {
            pilots.emplace_back([&, i] {
                try {
                    Link link(options.address, server.Port());
                    const std::vector<std::string> mix = Mix(SignIn(link, i));
                    ++ready;
                    for (std::size_t turn = 0; !stop.load(); ++turn) {
                        const auto start = Clock::now();
                        link.Post(kGamePath, mix[turn % mix.size()]);
                        if (measuring.load())
                            times[static_cast<std::size_t>(i)].push_back(
                                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                    }
                } catch (const std::exception&) {
                    failed = true;
                    ++ready;
                }
            });
        }
        while (ready.load() < kPilots)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(kWarmUp);
        measuring = true;
        const auto begun = Clock::now();
        std::this_thread::sleep_for(kMeasured);
        measuring = false;
        const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
        stop = true;
        for (std::thread& pilot : pilots)
            pilot.join();
        if (failed.load())
            throw std::runtime_error("a pilot of the crowd lost its link or was refused");
        std::vector<double> all;
        for (const auto& own : times)
            all.insert(all.end(), own.begin(), own.end());
        if (all.empty())
            throw std::runtime_error("the crowd got no replies");
        std::sort(all.begin(), all.end());
        load.repliesPerSecond = static_cast<double>(all.size()) / seconds;
        load.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    }
    std::filesystem::remove_all(data);
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    return load;
}

const Load& Measured() {
    static const Load load = Measure();
    return load;
}

const bench::Figure requests("server_requests_per_s", [] { return Measured().repliesPerSecond; });
const bench::Figure p99("server_p99_ms", [] { return Measured().p99Ms; });

} // namespace
