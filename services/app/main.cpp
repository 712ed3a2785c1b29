// cloudwing-server: the local stand-in for the game's online services.
#include "services/cloudwing_server.h"
#include "services/core/crypto.h"
#include "services/core/server_clock.h"
#include "services/game/season/season_treasure.h"
#include "services/server_context.h"
#include "services/update/content_publisher.h"

#include "engine/base/log.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

// Tries CLOUDWING_SERVER_DATA, XDG_DATA_HOME, HOME and the temporary folder in that order, and
// treats a variable that is set but empty as unset. The first is used exactly as given; the others
// get cloudwing-arena/server appended. With only HOME=/home/player set, the result is
// /home/player/.local/share/cloudwing-arena/server.
std::string DefaultDataFolder() {
    if (const char* dir = std::getenv("CLOUDWING_SERVER_DATA"); dir != nullptr && *dir != '\0')
        return dir;
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    return (base / "cloudwing-arena" / "server").string();
}

/// The packed content whose tables the server prices things from: the build's own by default.
std::string DefaultContentFolder() {
    if (const char* dir = std::getenv("CLOUDWING_CONTENT_DIR"); dir != nullptr && *dir != '\0')
        return dir;
    std::error_code error;
    // Linux keeps a link to the running program here. The error_code overload does not throw on
    // failure but returns an empty path, and the result below is then the relative path
    // game/content.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // The first parent_path drops the program's name and the second its folder:
    // /opt/build/services/cloudwing-server leads to /opt/build/game/content.
    return (executable.parent_path().parent_path() / "game" / "content").string();
}

/// Prints the signature of a script chunk, signed with `signingKey` or the data folder's key.
int SignChunk(const std::string& dataFolder, const std::string& signingKey, const std::string& chunkFile) {
    // Opens in binary mode so that the bytes signed are exactly those of the file. A file that
    // cannot be opened throws, which the handler below turns into a message and exit code 1.
    auto read = [](const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " + path.string());
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    try {
        // The default key must already exist, since this command makes none: in a data folder
        // without keys, the read throws.
        const std::filesystem::path key = signingKey.empty()
                                              ? std::filesystem::path(dataFolder) / "keys" / "script_signing.pem"
                                              : std::filesystem::path(signingKey);
        // The signature is the only thing written to standard output, and errors go to standard
        // error, so a script can capture the output as it is.
        std::cout << Zarn::Services::Crypto::Ed25519SignHex(read(key), read(chunkFile)) << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "cloudwing-server sign-chunk: " << error.what() << std::endl;
        return 1;
    }
}

int Publish(const std::string& dataFolder, const std::string& contentFolder) {
    try {
        // The platform names come back only when the whole call has succeeded. If it throws
        // partway, no "published" line is printed and the command returns 1.
        const auto platforms =
            Zarn::Services::ContentPublisher(std::filesystem::path(dataFolder) / "update").Publish(contentFolder);
        for (const auto& platform : platforms)
            std::cout << "published " << platform << " from " << contentFolder << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "cloudwing-server publish: " << error.what() << std::endl;
        return 1;
    }
}

/// Gives a player the season manual's privilege of the running season, in the data folder's
/// database; a running server sees it at the player's next request.
int GrantSeasonPrivilege(const Zarn::Services::ServerOptions& options, const std::string& tables,
                         std::int64_t playerId) {
    ::setenv("CLOUDWING_CONTENT_DIR", tables.c_str(), 1);
    try {
        // Only a ServerContext is built, not a CloudwingServer, so the command starts no HTTP
        // services or relay. The clock is declared first because the context takes it, and locals
        // are destroyed in reverse order.
        Zarn::Services::ServerClock clock;
        Zarn::Services::ServerContext server(options, clock);
        // A false result is reported as an unknown player id and ends with exit code 1, apart from
        // the exceptions handled below.
        if (!Zarn::Services::SeasonTreasure::GrantPrivilege(server, playerId)) {
            std::cerr << "cloudwing-server grant-season-privilege: no player " << playerId << std::endl;
            return 1;
        }
        std::cout << "player " << playerId << " holds the season manual's privilege" << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "cloudwing-server grant-season-privilege: " << error.what() << std::endl;
        return 1;
    }
}

/// Serves until SIGINT or SIGTERM.
int Serve(const Zarn::Services::ServerOptions& options, const std::string& tables) {
    // The tables are read through the client's own loaders, which find the content there.
    ::setenv("CLOUDWING_CONTENT_DIR", tables.c_str(), 1);

    // Block the stop signals before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask from the thread that creates them. A blocked signal stays
    // pending, so a Ctrl-C during start-up is not lost but ends the wait below as soon as it
    // begins. Unblocked, its default action would end the process without reaching Stop.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // Must outlive the server, which is built with it; being declared first, it is destroyed
        // last.
        Zarn::Services::ServerClock clock;
        Zarn::Services::CloudwingServer server(options, clock);
        server.Start();
        // Comes after Start because the address is settled only once the port is bound: with
        // --port 0 the number is not known before that.
        std::cout << "cloudwing-server listening on " << server.HttpBase() << std::endl;
        // Compares the port actually bound with the default of a fresh ServerOptions. A free port
        // taken through --relay-port 0 therefore brings the warning too, unless it happens to be
        // the default. The server keeps running, as its other services do not depend on this port.
        if (server.RelayPort() != Zarn::Services::ServerOptions{}.relayPort)
            std::cerr << "cloudwing-server: the relay is on UDP port " << server.RelayPort()
                      << "; the game joins battle "
                      << "rooms on " << Zarn::Services::ServerOptions{}.relayPort << " only, so its online battles "
                      << "will not start against this server" << std::endl;
        int received = 0;
        // Parks the main thread while the server's own threads work. Either signal leads to the
        // same shutdown, so the number received is not looked at.
        sigwait(&stopSignals, &received);
        engine::Log::Info("cloudwing-server: stopping");
        server.Stop();
    } catch (const std::exception& error) {
        std::cerr << "cloudwing-server: " << error.what() << std::endl;
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Zarn::Services::ServerOptions options;
    // Set before the options are declared, because capture_default_str copies the value a variable
    // holds at that moment into the help text.
    options.dataFolder = DefaultDataFolder();

    CLI::App app{"cloudwing-server: the state, update, account and game services and the realtime channel of\n"
                 "Cloudwing Arena, for play on this machine. Everything is served on one address and port:\n"
                 "  POST /                  server state (maintenance windows, addresses, signed script chunk)\n"
                 "  POST /user/...          accounts (codes and mail go to outbox.jsonl in the data folder)\n"
                 "  POST /KQ3V27/index.php  the game server\n"
                 "  /Backstage/...          updates: version check, asset check, ranged downloads, patches\n"
                 "  GET  /realtime          the realtime channel (WebSocket)\n"
                 "Battle rooms are relayed over UDP (ENet) on the relay port of the same address; \"StartGame\"\n"
                 "sends clients to --relay-host (default: the listening address) on that port.\n"
                 "Logins are checked, but nothing is enciphered: serve other machines on a trusted network only.\n"
                 "Keys are made in the data folder on first start; keys/script_signing.pub is the public key\n"
                 "that client builds check script chunks with. Stop it with Ctrl-C or SIGTERM."};
    app.add_option("--listen", options.address, "Address to listen on (loopback unless you say otherwise)")
        ->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 takes a free one")->capture_default_str();
    app.add_option("--data", options.dataFolder,
                   "Data folder: database, keys, outbox, state.json, chunk.lua, config/, update/")
        ->capture_default_str();
    app.add_option("--relay-port", options.relayPort,
                   "UDP port of the battle rooms' relay; 0 takes a free one. The game joins rooms on 5055 only, "
                   "so online battles need the default")
        ->capture_default_str();
    // Has no captured default: an empty value is what tells the server to fall back to the
    // listening address, and the same goes for --public-host.
    app.add_option("--relay-host", options.relayHost,
                   "Bare host that clients are sent to for battle rooms (default: the listening address)");
    app.add_option("--public-host", options.publicHost,
                   "HOST:PORT that clients reach the server by, for the links it hands out (default: the "
                   "listening address and port)");
    std::string tables = DefaultContentFolder();
    app.add_option("--content", tables, "Packed content folder whose configuration tables the server uses")
        ->capture_default_str();
    // The parser keeps references to this and the other option variables and fills them during the
    // parse, so they must live in main until then. This folder is the one to publish and is
    // separate from --content, which names the tables used for serving and for the season
    // privilege.
    std::string contentFolder;
    CLI::App* publish = app.add_subcommand(
        "publish", "Publish a packed content folder (e.g. build/release/game/content) as the current content version "
                   "of the update service in the data folder, and exit; bundles named \"encrypted\" are enciphered "
                   "for download under the bundle key of the folder's sealed settings");
    // Required only when the publish subcommand is given, so a plain start of the server does not
    // ask for it.
    publish->add_option("content", contentFolder, "The content folder, holding one folder per platform")->required();
    std::string chunkFile;
    std::string signingKey;
    CLI::App* signChunk = app.add_subcommand(
        "sign-chunk", "Print the Ed25519 signature (hex) of a script chunk, as clients check it, and exit");
    signChunk->add_option("chunk", chunkFile, "The Lua file to sign")->required();
    signChunk->add_option("--key", signingKey, "PEM private key (default: keys/script_signing.pem of the data folder)");
    std::int64_t privilegePlayer = 0;
    CLI::App* grantPrivilege = app.add_subcommand(
        "grant-season-privilege",
        "Give a player (by player id) the season manual's privilege for the running season, and exit");
    grantPrivilege->add_option("player", privilegePlayer, "The player id")->required();
    // On --help or a bad argument this macro prints the text and returns from main with the
    // parser's exit code, so nothing below runs. Until it has passed, the option variables hold
    // only their defaults.
    CLI11_PARSE(app, argc, argv);

    // No subcommand is mandatory, and without one control falls through to Serve. The options
    // above belong to the main command, so they go before a subcommand's name, as in
    // "cloudwing-server --data DIR publish FOLDER". Should several subcommands be named, only the
    // first in the order tested here runs.
    if (signChunk->parsed())
        return SignChunk(options.dataFolder, signingKey, chunkFile);
    if (grantPrivilege->parsed())
        return GrantSeasonPrivilege(options, tables, privilegePlayer);
    if (publish->parsed())
        return Publish(options.dataFolder, contentFolder);
    return Serve(options, tables);
}
