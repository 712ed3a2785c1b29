#include "tools/drive/walk_driver.h"

#include "engine/app/application.h"
#include "engine/app/demo_scene.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/input/input.h"
#include "engine/net/http_transport.h"
#include "engine/net/websocket_connection.h"
#include "engine/relay/relay_client.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/image.h"
#include "engine/render/render_context.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "game/core/scene/project_layers.h"
#include "game/data/config/sealed_settings.h"
#include "game/data/local/sg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/exp_cfg_data.h"
#include "game/net/account/identifys.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/realtime.h"
#include "game/realtime/realtime_mgr.h"
#include "game/startup/scenes/startup_scenes.h"
#include "game/startup/streaming_asset_sync_mgr.h"
#include "game/ui/pages/i18n/filter_word_manager.h"
#include "services/cloudwing_server.h"
#include "services/core/server_clock.h"
#include "services/game/chests/battle_chest_award.h"
#include "services/game/chests/server_key_bonus.h"
#include "services/game/game_call.h"
#include "services/game/mail/battle_record_keeper.h"
#include "services/game/mail/server_mailbox.h"
#include "services/game/player_exp.h"
#include "services/game/player_store.h"
#include "services/game/profile_json.h"
#include "services/game/realtime/client_questions.h"
#include "services/game/season/manual/sznman_record.h"
#include "services/game/season/medal_ladder.h"
#include "services/game/season/season_treasure.h"
#include "services/game/store/server_wallet.h"
#include "services/game/tutorial/tutorial_stages.h"
#include "services/net/http_message.h"
#include "services/server_context.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include <unistd.h>

namespace walks {

namespace {

bool Contains(std::string text, std::string_view part) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find(part) != std::string::npos;
}

/// A loopback address of the 127.0.0.0/8 block that no other walk is likely to take.
std::string LoopbackAddress() {
    std::random_device device;
    std::mt19937 random(device() ^ static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<int> octet(1, 254);
    return fmt::format("127.{}.{}.{}", octet(random), octet(random), octet(random));
}

/// Whether the relay link connects, is connected or is closing: not the case for a link that was
/// made and never used, for one that has closed, or in an offline room.
bool RelayLinkInUse() {
    if (engine::RelayClient::OfflineMode() || !engine::RelayClient::HasPeer())
        return false;
    const engine::RelayClientState state = engine::RelayClient::State();
    return (state != engine::RelayClientState::PeerCreated && state != engine::RelayClientState::Disconnected) ||
           engine::RelayClient::NetworkState() != engine::RelayConnectionState::Disconnected;
}

} // namespace

WalkDriver::WalkDriver(WalkOptions options)
    : _options(std::move(options)), _serverPort(_options.serverPort), _serverAddress(_options.serverAddress) {
    _logListener = engine::Log::AddListener(
        [this](const engine::LogEntry& entry) { OnLog(static_cast<int>(entry.level), entry.message); });
    // Requests and connection attempts happen outside the program: their replies take real time.
    KeepRealTimeWhile(
        [] { return engine::HttpTransport::InFlight() > 0 || engine::WebSocketConnection::ConnectingCount() > 0; });
    // So do the commands of the realtime channel, its login first: a frame loop that ran ahead
    // while the server answered would spend a walk's whole wait for the login in a few frames.
    KeepRealTimeWhile([] {
        using Zarn::Realtime::RealtimeMgr;
        return RealtimeMgr::Exist() && RealtimeMgr::Inst()->Connection().PendingCommands() > 0;
    });
    // The start-up's content copy runs on worker threads, which game time does not speed up.
    KeepRealTimeWhile([] { return Zarn::StreamingAssetSyncMgr::IsSyncing(); });
    // So does the build of the forbidden-word tree.
    KeepRealTimeWhile([] { return Zarn::FilterWordManager::Building(); });
    // Matchmaking and online battle rooms run on the server's clock; an offline room does not, nor
    // does the idle link that every login sets up before any room is asked for.
    KeepRealTimeWhile([] {
        return RelayLinkInUse() ||
               (Zarn::Realtime::GroupMgr::Exist() && Zarn::Realtime::GroupMgr::Inst()->CurrentGroup != nullptr);
    });
}

WalkDriver::~WalkDriver() {
    _app.reset();
    if (_server)
        _server->Stop();
    _server.reset();
    _link.reset();
    Zarn::SealedSettings::OverrideHttp({});
    engine::Log::RemoveListener(_logListener);
}

void WalkDriver::Start() {
    // A process that ends says nothing to the relay: its link is dropped, not closed, as a killed
    // client's would be, and the next run connects afresh.
    engine::RelayClient::Shutdown();
    _app.reset();
    engine::ApplicationOptions options;
    options.headless = !_options.window;
    options.width = _options.window ? _options.width : kSurfaceWidth;
    options.height = _options.window ? _options.height : kSurfaceHeight;
    options.clock = &_clock;
    // What the game's entry does before its loop.
    Zarn::ProjectLayers::Apply();
    _app = std::make_unique<engine::Application>(options);
    // A restart keeps only what the last run saved, as a new process would: not the run's stores.
    engine::Preferences::Reload();
    Zarn::SGData::ClearAll();
    _app->Drawing().drawEveryFrame = _options.window;
    if (_options.window) {
        // The window opens as the game's does, within the desktop; the walk goes on at that size.
        _options.width = _app->Context().Width();
        _options.height = _app->Context().Height();
    }
    ResizeTo(_options.width, _options.height);
    if (_launchGame)
        Zarn::StartupScenes::Launch();
    else
        engine::DemoScene::Build();
    Step();
}

std::size_t WalkDriver::RealtimeOnlineCount() const {
    return _server ? _server->RealtimeOnlineCount() : 0;
}

std::string WalkDriver::ServerDataFolder() const {
    return (std::filesystem::path(engine::Paths::PersistentDataFolder()) / "server").string();
}

Zarn::Services::CloudwingServer& WalkDriver::Server() {
    if (!_server) {
        if (!_serverClock) {
            _serverClock = std::make_unique<Zarn::Services::ServerClock>();
            _followRealStart = std::chrono::steady_clock::now();
            _followGameStart = _clock.Now();
        }
        Zarn::Services::ServerOptions options;
        // The battle rooms are on the relay's fixed port, so each walk's server takes a loopback
        // address of its own (kept across restarts, so that the client's address holds).
        if (_serverAddress.empty())
            _serverAddress = LoopbackAddress();
        options.address = _serverAddress;
        options.port = _serverPort;
        options.relayPort = Zarn::Services::ServerOptions{}.relayPort;
        std::string linkAddress;
        if (_linkSettings) {
            linkAddress = _link ? _link->Address() : LoopbackAddress();
            options.relayHost = linkAddress;
        }
        options.dataFolder = ServerDataFolder();
        // A walk's new accounts start with the hangar guides behind them unless it asks for them.
        options.guidedAccounts = _guidedAccounts;
        _server = std::make_unique<Zarn::Services::CloudwingServer>(options, *_serverClock);
        _server->Start();
        _serverPort = _server->Port();
        if (_linkSettings && !_link)
            _link = std::make_unique<WalkLink>(linkAddress, _serverAddress, options.relayPort, *_linkSettings);
        const std::string key = (std::filesystem::path(options.dataFolder) / "keys" / "script_signing.pub").string();
        ::setenv("CLOUDWING_SCRIPT_KEY_FILE", key.c_str(), 1);
    }
    return *_server;
}

void WalkDriver::StopServer() {
    if (!_server)
        throw WalkFailure("stop_server needs the local server: call launch_game first");
    _server->Stop();
    _server.reset();
}

void WalkDriver::StartServer() {
    if (_server)
        throw WalkFailure("start_server: the local server is running");
    if (!_serverClock)
        throw WalkFailure("start_server needs the local server: call launch_game first");
    Server();
}

void WalkDriver::UseLossyLink(WalkLink::Settings settings) {
    if (_server)
        throw WalkFailure("lossy_link comes before launch_game: the server announces the link's address");
    _linkSettings = settings;
}

std::string WalkDriver::ServerHttpBase() {
    return Server().HttpBase();
}

void WalkDriver::LaunchGame() {
    Zarn::SealedSettings::OverrideHttp(_externalServer.empty() ? Server().HttpBase() : _externalServer);
    _launchGame = true;
    Start();
}

void WalkDriver::AdvanceServerClock(double seconds) {
    _serverClock->Advance(static_cast<std::int64_t>(seconds * 1000.0));
}

void WalkDriver::RunOnSignedInPlayer(const char* what, const std::function<void(Zarn::Services::GameCall&)>& change,
                                     std::int64_t playerId, std::vector<engine::Value> args) {
    std::string userId = Zarn::Identifys::UserId().value_or(std::string());
    if (userId.empty() && playerId == 0)
        throw WalkFailure(fmt::format("{} needs a signed-in client", what));
    std::string error;
    Server().RunOnServerThread([&] {
        Zarn::Services::ServerContext& server = Server().Context();
        if (playerId != 0) {
            auto row = server.Database().Query("SELECT user_id FROM players WHERE player_id = ?1", {playerId});
            userId = row.Step() ? row.ColumnText(0) : std::string();
        }
        auto player = server.Players().Find(userId);
        if (!player) {
            error = "the server has no player " + (playerId != 0 ? std::to_string(playerId) : userId);
            return;
        }
        const Zarn::Services::HttpRequest http;
        Zarn::Services::GameCall call(server, http, what, std::move(args), userId);
        call.SetPlayer(std::move(*player));
        change(call);
        server.Players().Save(call.Player());
    });
    if (!error.empty())
        throw WalkFailure(error);
}

std::vector<std::int32_t> WalkDriver::SeedWonBattles(std::int32_t missionId, std::int32_t count) {
    std::vector<std::int32_t> chests;
    RunOnSignedInPlayer("seed_account", [&](Zarn::Services::GameCall& call) {
        for (std::int32_t i = 0; i < count; ++i)
            chests.push_back(Zarn::Services::BattleChestAward::AwardWonBattle(call, missionId));
        Zarn::Services::ServerKeyBonus stars(call);
        stars.AddStars(count);
        stars.Save();
    });
    return chests;
}

std::int64_t WalkDriver::SendMail(const std::string& title, const std::string& content, const std::string& attachment) {
    std::int64_t id = 0;
    RunOnSignedInPlayer("send_mail", [&](Zarn::Services::GameCall& call) {
        id = Zarn::Services::ServerMailbox::Deliver(call.Server(), call.Player(), title, content, attachment);
    });
    return id;
}

std::int64_t WalkDriver::SeedPilot(const std::string& alias, const std::string& avatar) {
    std::int64_t id = 0;
    Server().RunOnServerThread([&] {
        Zarn::Services::ServerContext& server = Server().Context();
        // No login reaches such a user id: a pilot of the walk is only ever acted for by it.
        const auto made = server.Database().Scalar("SELECT COUNT(*) FROM players WHERE user_id LIKE 'walk-pilot:%'");
        const std::int64_t before =
            made && std::holds_alternative<std::int64_t>(*made) ? std::get<std::int64_t>(*made) : 0;
        const std::string userId = fmt::format("walk-pilot:{}", before + 1);
        engine::ValueDict profile;
        profile.Set("UserAlias", alias);
        if (!avatar.empty())
            profile.Set("UserAvatar", avatar);
        const Zarn::Services::PlayerRecord pilot =
            server.Players().Create(userId, std::move(profile), server.Clock().NowSeconds());
        server.Players().Save(pilot);
        id = pilot.playerId;
    });
    return id;
}

void WalkDriver::SeedResource(const std::string& resId, std::int32_t amount, std::int64_t playerId) {
    RunOnSignedInPlayer(
        "seed_res",
        [&](Zarn::Services::GameCall& call) {
            // Seeded experience sets a walk's scene: it pays no level-up diamonds, so the walk's
            // balances stay the ones it seeds.
            if (resId == "exp") {
                Zarn::Services::PlayerExp::Add(call, amount, Zarn::Services::PlayerExp::LevelReward::None);
            } else if (resId == "level") {
                // Experience up to the least that the level needs, so that a walk stands at a level
                // whose features open one after another.
                const engine::Value* held = call.Player().profile.Find("Exp");
                const std::int32_t exp = held != nullptr ? held->TryToInt32().value_or(0) : 0;
                const std::int32_t need = Zarn::CfgDataCollection::GetExpCfgData()->GetMinExp(amount);
                Zarn::Services::PlayerExp::Add(call, need - exp, Zarn::Services::PlayerExp::LevelReward::None);
            } else if (resId == "medal") {
                // The best medal count the pilot ever held, which opens the officer missions.
                engine::ValueDict medals =
                    Zarn::Services::ProfileJson::ReadObject(call.Player().profile, "MedalRecord");
                const engine::Value* held = medals.Find("hmm");
                medals.Set("hmm", (held != nullptr ? held->TryToInt32().value_or(0) : 0) + amount);
                Zarn::Services::ProfileJson::Write(call, "MedalRecord", std::move(medals));
            } else if (resId == "seasonScore") {
                // The season pass's score of the running season, as battles would have raised it.
                Zarn::Services::SznManRecord record(call);
                record.Refresh();
                record.AddScore(amount);
                record.Save();
            } else if (resId == "mapWin") {
                // Won levels of the campaign map, counted in the battle record as their pay counts them.
                for (std::int32_t i = 0; i < amount; ++i)
                    Zarn::Services::BattleRecordKeeper::CountMapLevelWin(call);
            } else if (resId == "seasonMedal") {
                // This season's medals, as versus battles would have won them.
                Zarn::Services::MedalLadder::AddSeasonMedals(call, amount);
            } else
                Zarn::Services::ServerWallet(call).Add(Zarn::ResCost(resId, amount));
        },
        playerId);
}

void WalkDriver::GrantSeasonPrivilege() {
    RunOnSignedInPlayer("grant_season_privilege", [&](Zarn::Services::GameCall& call) {
        Zarn::Services::SznManRecord record(call);
        Zarn::Services::SeasonTreasure::GrantPrivilege(record);
        record.Save();
    });
}

std::int64_t WalkDriver::AskClient(bool message, const engine::Value& ask) {
    std::int64_t id = 0;
    RunOnSignedInPlayer("ask_client", [&](Zarn::Services::GameCall& call) {
        using Zarn::Services::ClientQuestions;
        id = ClientQuestions::Ask(call.Server(), call.Player().playerId,
                                  message ? ClientQuestions::Kind::Message : ClientQuestions::Kind::Request, ask)
                 .value_or(0);
    });
    return id;
}

std::optional<std::string> WalkDriver::ClientAnswer(std::int64_t questionId) {
    std::optional<std::string> answer;
    Server().RunOnServerThread([&] {
        if (const auto question = Zarn::Services::ClientQuestions::Find(Server().Context(), questionId))
            answer = question->answer;
    });
    return answer;
}

void WalkDriver::SeedWallet(std::int32_t gold, std::int32_t diamonds) {
    RunOnSignedInPlayer("seed_wallet", [&](Zarn::Services::GameCall& call) {
        Zarn::Services::ServerWallet wallet(call);
        // A negative amount takes from the wallet, down to nothing at most: a walk that lent a
        // pilot money for its setting up hands back what he did not spend.
        for (const auto& [id, amount] : {std::pair<std::string, std::int32_t>{"gold", gold}, {"diamond", diamonds}}) {
            if (amount >= 0)
                wallet.Add({id, amount});
            else if (const std::int32_t taken = std::min(-amount, wallet.GetResAmount(id)); taken > 0)
                wallet.Pay({{id, taken}}, false);
        }
    });
}

void WalkDriver::SeedRecommend(std::int32_t recommended, const std::string& taskId, std::int32_t progress) {
    RunOnSignedInPlayer("seed_recommend", [&](Zarn::Services::GameCall& call) {
        engine::ValueDict record = Zarn::Services::ProfileJson::ReadObject(call.Player().profile, "QWRecommendWV6");
        auto players = std::make_shared<engine::ValueList>();
        if (const engine::Value* held = record.Find("recommendPlayers"))
            if (const auto list = held->AsList())
                *players = *list;
        // The other game's players: ids that no account of this server holds.
        for (std::int32_t i = 0; i < recommended; ++i)
            players->Add(engine::Value(900000 + static_cast<std::int32_t>(players->Count()) + 1));
        record.Set("recommendPlayers", engine::Value(players));
        if (!taskId.empty()) {
            engine::ValueDict tasks;
            if (const engine::Value* held = record.Find("task"))
                if (const auto dict = held->AsDict())
                    tasks = *dict;
            tasks.Set(taskId, progress);
            record.Set("task", engine::Value(std::make_shared<engine::ValueDict>(std::move(tasks))));
        }
        Zarn::Services::ProfileJson::Write(call, "QWRecommendWV6", std::move(record));
    });
}

void WalkDriver::UseGuidedAccounts(bool guided) {
    _guidedAccounts = guided;
    if (_server)
        Server().RunOnServerThread([&] { Server().Context().SetGuidedAccounts(guided); });
}

void WalkDriver::ReopenTutorialStage(const std::string& stage) {
    RunOnSignedInPlayer("open_tutorial_stage",
                        [&](Zarn::Services::GameCall& call) { Zarn::Services::TutorialStages::Reopen(call, stage); });
}

bool WalkDriver::GameQuit() const {
    return _app && _app->GetEngine().IsQuitting();
}

void WalkDriver::Close() {
    _app.reset();
    ThrowIfFailed();
}

void WalkDriver::Step() {
    const auto started = std::chrono::steady_clock::now();
    _clock.Advance(kStep);
    _app->GetEngine().RunFrame();
    ThrowIfFailed();
    if (_restartAfterFrame) {
        _restartAfterFrame = false;
        std::printf("  the client dies and is started again\n");
        Start();
        return;
    }
    if (_options.window || KeepsToRealTime())
        std::this_thread::sleep_until(started + std::chrono::duration<double>(kStep));
    FollowGameTime();
}

void WalkDriver::FollowGameTime() {
    if (!_serverClock)
        return;
    const double gameSeconds = _clock.Now() - _followGameStart;
    const double realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - _followRealStart).count();
    const auto aheadMs = static_cast<std::int64_t>((gameSeconds - realSeconds) * 1000.0) - _followedMs;
    if (aheadMs <= 0)
        return;
    _serverClock->Advance(aheadMs);
    _followedMs += aheadMs;
}

void WalkDriver::Wait(double seconds) {
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kStep - 1e-9)));
    for (int i = 0; i < frames; ++i)
        Step();
}

void WalkDriver::WaitUntil(const std::function<bool()>& condition, double timeout, const std::string& what) {
    // What a walk waits for may come from another process (the server, a peer, a reply on a
    // link), which game time does not hurry: the wait runs out only once its time has passed in
    // wall time as well, and past its game time it plays in real time, so that the game's own
    // clocks and the server's, which follows them, do not race on meanwhile.
    const double until = _clock.Now() + timeout;
    const auto wallUntil = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    struct Restore {
        bool& flag;
        bool before;
        ~Restore() { flag = before; }
    } restore{_overtime, _overtime};
    while (!condition()) {
        if (_clock.Now() >= until) {
            if (std::chrono::steady_clock::now() >= wallUntil)
                throw WalkFailure(fmt::format("{} did not happen within {:g} s", what, timeout));
            _overtime = true;
        }
        Step();
    }
}

std::string WalkDriver::Shot(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(_options.shotsFolder) / _options.name;
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    std::string error;
    bool saved = false;
    _app->Drawing().CaptureNextFrame([&](const engine::Image& image) {
        try {
            image.SavePng(path);
            saved = true;
        } catch (const std::exception& exception) {
            error = exception.what();
        }
    });
    Step();
    if (!saved)
        throw WalkFailure(
            fmt::format("could not save the picture {}: {}", path, error.empty() ? "no frame was drawn" : error));
    return path;
}

void WalkDriver::SetWindowSize(int width, int height) {
    if (!_options.window && (width > kSurfaceWidth || height > kSurfaceHeight))
        throw WalkFailure(fmt::format("a headless walk's window fits in {} x {}", kSurfaceWidth, kSurfaceHeight));
    if (width < 64 || height < 64)
        throw WalkFailure("a window is at least 64 x 64");
    _options.width = width;
    _options.height = height;
    ResizeTo(width, height);
    Step();
}

void WalkDriver::ResizeTo(int width, int height) {
    _app->Context().SetSize(width, height);
    engine::Input::Main().SetScreenSize(width, height);
    engine::Canvas::ForceUpdateCanvases();
}

void WalkDriver::ExpectError(const std::string& pattern) {
    _expectedErrors.emplace_back(pattern, std::regex::ECMAScript | std::regex::icase);
}

void WalkDriver::KeepRealTimeWhile(std::function<bool()> pending) {
    _realTimeConditions.push_back(std::move(pending));
}

bool WalkDriver::KeepsToRealTime() const {
    return _overtime || std::ranges::any_of(_realTimeConditions, [](const auto& pending) { return pending(); });
}

void WalkDriver::OnLog(int level, const std::string& message) {
    const auto logLevel = static_cast<engine::LogLevel>(level);
    const bool error = logLevel == engine::LogLevel::Error || logLevel == engine::LogLevel::Exception;
    // The text and sprite lookups warn about what they miss; a walk treats that as an error.
    const bool missing = Contains(message, "missing text key") || Contains(message, "missing sprite");
    if (!error && !missing)
        return;
    for (const std::regex& pattern : _expectedErrors)
        if (std::regex_search(message, pattern))
            return;
    _failures.push_back(message);
}

void WalkDriver::ThrowIfFailed() {
    if (_failures.empty())
        return;
    std::string text = "the log has an unexpected error: " + _failures.front();
    if (_failures.size() > 1)
        text += fmt::format(" (and {} more)", _failures.size() - 1);
    _failures.clear();
    throw WalkFailure(text);
}

} // namespace walks
