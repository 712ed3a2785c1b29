#pragma once

#include "engine/base/errors.h"
#include "engine/base/value.h"
#include "engine/scene/clock.h"
#include "tools/drive/walk_link.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace engine {
class Application;
}

namespace Zarn::Services {
class CloudwingServer;
class GameCall;
class ServerClock;
} // namespace Zarn::Services

namespace walks {

/// A step of a walk that did not do what the walk expected. A walk's `expect_fail` catches it.
class WalkFailure : public engine::Error {
public:
    using Error::Error;
};

struct WalkOptions {
    /// The walk's name: its shots go to `<shotsFolder>/<name>/`.
    std::string name;
    std::string shotsFolder;
    /// Shows the game in a window and keeps to real time, to watch a walk.
    bool window = false;
    int width = 1280;
    int height = 720;
    /// The local server's loopback address and port; empty and 0 take a random address and a
    /// free port. Runs side by side need addresses of their own, for the battle rooms' fixed port.
    std::string serverAddress;
    unsigned short serverPort = 0;
};

/// Runs the real program for a walk: the game's start on a manual clock that moves one fixed
/// step a frame as fast as the machine allows, with frames drawn only for pictures. It watches
/// the log: an error no walk allowed, a missing text key or a missing sprite fails the walk at
/// the end of the frame that logged it.
class WalkDriver {
public:
    /// Game seconds of one frame.
    static constexpr double kStep = 1.0 / 60.0;
    /// The offscreen surface keeps the size it was made with, so a headless walk makes it this
    /// large and draws into the part its window size covers; a walk's window fits within it.
    static constexpr int kSurfaceWidth = 2560;
    static constexpr int kSurfaceHeight = 1600;

    explicit WalkDriver(WalkOptions options);
    ~WalkDriver();
    WalkDriver(const WalkDriver&) = delete;
    WalkDriver& operator=(const WalkDriver&) = delete;

    /// Opens the program as the game's entry does; a second call is a restart in the same data
    /// folder, with what the last run built gone.
    void Start();
    /// Starts the local server in the walk's data folder (once), points the client at it and
    /// opens the game's launch scene; every later restart opens the launch scene too.
    void LaunchGame();
    /// The walk's one local server, started on first use: a cloudwing-server in this process on
    /// a free loopback port, keeping its data in "server" of the walk's data folder. The client
    /// trusts the script chunks that it signs.
    Zarn::Services::CloudwingServer& Server();
    std::string ServerDataFolder() const;
    /// Whether the game has quit itself (its own "Quit" button), as a player's tap may make it.
    bool GameQuit() const;
    bool ServerRunning() const { return _server != nullptr; }
    /// The local server's address for clients ("http://host:port").
    std::string ServerHttpBase();
    /// A peer's client plays against the walk's server, which runs in the walk's process.
    void UseServerOf(std::string httpBase) { _externalServer = std::move(httpBase); }
    const std::string& Name() const { return _options.name; }
    /// Battle rooms are reached through a lossy link from the server's start on (call before it).
    void UseLossyLink(WalkLink::Settings settings);
    const WalkLink* Link() const { return _link.get(); }
    WalkLink* Link() { return _link.get(); }
    /// Stops the local server, so that every request to it fails as with a server that is down.
    void StopServer();
    /// Starts the stopped server again on the same address, with the same data.
    void StartServer();
    /// How many clients the local server's realtime channel has logged in.
    std::size_t RealtimeOnlineCount() const;
    /// Moves the local server's clock on; the client learns the new time from its next reply.
    void AdvanceServerClock(double seconds);
    /// Gives the signed-in client's account what `count` won battles of the mission bring: chests in
    /// its slots and stars on the map's star chest, on the server; the client sees them with its
    /// next login. Returns the chest ids.
    std::vector<std::int32_t> SeedWonBattles(std::int32_t missionId, std::int32_t count);
    /// Adds gold and diamonds to the signed-in account on the server; the client sees them at its
    /// next reply that carries the wallet.
    void SeedWallet(std::int32_t gold, std::int32_t diamonds);
    /// Records on the server that `recommended` players came to the other game with the signed-in
    /// account's recommendation code, and the other game's progress `progress` of its task
    /// `taskId` (none when empty), as the cross-promotion's record holds them; the client sees
    /// them at its next login.
    void SeedRecommend(std::int32_t recommended, const std::string& taskId, std::int32_t progress);
    /// Takes a tutorial stage out of the signed-in account's progress on the server.
    void ReopenTutorialStage(const std::string& stage);
    /// Whether the accounts the local server makes from now on meet the hangar guides; off
    /// unless a walk turns it on.
    void UseGuidedAccounts(bool guided);
    /// Counts kills of a paid one-a-side battle of the signed-in account for its squadron's chest,
    /// as the battle room's payment does.
    void SeedPvpKills(std::int32_t kills);
    /// Counts a qualifying battle of the champions cup as flown by the account, won or lost, as the
    /// battle room's pay does; gives the points it scored.
    std::int32_t SeedLeagueBattle(bool won, std::int64_t playerId = 0);
    /// Counts an online battle of a battle activity for the account, as the battle room's pay does.
    void SeedActivityBattle(std::int32_t gameMode, std::int32_t actMode, bool won);
    /// Hands a region of the territory war to the signed-in account's squadron, as a won battle
    /// would; returns the region.
    std::int32_t SeedRegion(std::int32_t regionId);
    /// Gives the signed-in account an amount of a resource (gold, a blueprint prop...) or of
    /// experience ("exp") on the server.
    void SeedResource(const std::string& resId, std::int32_t amount, std::int64_t playerId = 0);
    /// The server owner's grant of the season manual's privilege to the signed-in account.
    void GrantSeasonPrivilege();
    /// The server owner's question to the signed-in account's client (a request question, or a
    /// message question when `message`); its id, 0 when the client has no live link.
    std::int64_t AskClient(bool message, const engine::Value& ask);
    /// The recorded answer to a question, none while it waits.
    std::optional<std::string> ClientAnswer(std::int64_t questionId);
    /// Makes the first boss on the signed-in account's campaign map a captured base producing
    /// `resId`, as a won boss battle would; returns its position. Fails when the map shows no boss.
    std::string SeedCapturedBase(const std::string& resId);
    /// Sends the signed-in account a system mail from the server, as the game's own mail reaches
    /// a player while playing; its id.
    std::int64_t SendMail(const std::string& title, const std::string& content, const std::string& attachment);
    /// Makes an account on the server with that name and no client behind it, as a player who
    /// signed up elsewhere; its player id. The walk acts for it with `CallServerMethod`.
    std::int64_t SeedPilot(const std::string& alias, const std::string& avatar = {});
    /// Runs a game-server method ("PlaneLogic:PurchasePlane") for the signed-in account as its
    /// client's request would, with its prices and checks, and returns the reply; a refusal fails
    /// the walk with the server's reason. The client sees the change at its next login.
    engine::ValueDict CallServerMethod(const std::string& method, std::vector<engine::Value> args,
                                       std::int64_t playerId = 0);
    /// Closes the client at the end of the walk; fails the walk when closing logged an error.
    void Close();
    /// Closes the client at the end of this frame and starts it again, as a process that died
    /// and was launched anew.
    void RestartAfterFrame() { _restartAfterFrame = true; }
    /// Runs one frame.
    void Step();
    /// Runs frames for this many game seconds (at least one frame).
    void Wait(double seconds);
    /// Runs frames until the condition holds; fails the walk after `timeout` game seconds.
    void WaitUntil(const std::function<bool()>& condition, double timeout, const std::string& what);
    /// Draws the next frame and saves it as `<shots>/<walk>/<name>.png`; returns the path.
    std::string Shot(const std::string& name);
    /// Resizes the window (or the drawn part of the offscreen surface) and lets the interface lay
    /// itself out again.
    void SetWindowSize(int width, int height);
    /// Log errors whose text matches this pattern no longer fail the walk.
    void ExpectError(const std::string& pattern);
    /// While any of these holds, frames keep to real time instead of running ahead: what a walk
    /// waits on then is outside the program (a request, a connection attempt, a room).
    void KeepRealTimeWhile(std::function<bool()> pending);

    double GameTime() const { return _clock.Now(); }
    engine::Application& App() const { return *_app; }

private:
    void OnLog(int level, const std::string& message);
    void ThrowIfFailed();
    void ResizeTo(int width, int height);
    bool KeepsToRealTime() const;
    /// Moves the embedded server's clock on by as much as game time has run ahead of real time
    /// since the server's clock was made, so that timers the client sees run out have run out on
    /// the server too. It never goes back: frames that keep to real time leave it alone.
    void FollowGameTime();
    /// Runs `change` on the server's thread over the signed-in account's record and saves it.
    void RunOnSignedInPlayer(const char* what, const std::function<void(Zarn::Services::GameCall&)>& change,
                             std::int64_t playerId = 0, std::vector<engine::Value> args = {});

    WalkOptions _options;
    engine::ManualClock _clock;
    std::unique_ptr<engine::Application> _app;
    std::unique_ptr<Zarn::Services::ServerClock> _serverClock;
    std::chrono::steady_clock::time_point _followRealStart;
    double _followGameStart = 0.0;
    std::int64_t _followedMs = 0;
    std::unique_ptr<Zarn::Services::CloudwingServer> _server;
    /// The port of the first start, which later starts keep, so that the client's address holds.
    unsigned short _serverPort = 0;
    std::string _serverAddress;
    bool _launchGame = false;
    std::string _externalServer;
    bool _guidedAccounts = false;
    std::optional<WalkLink::Settings> _linkSettings;
    std::unique_ptr<WalkLink> _link;
    int _logListener = 0;
    std::vector<std::regex> _expectedErrors;
    std::vector<std::string> _failures;
    std::vector<std::function<bool()>> _realTimeConditions;
    /// A wait whose game time has run out plays on in real time until its wall time has too.
    bool _overtime = false;
    bool _restartAfterFrame = false;
};

} // namespace walks
