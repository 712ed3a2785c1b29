// The walk driver's entry: runs one walk (a Lua file) against the real program, headless unless
// --window is given, in a data folder of its own that is removed afterwards.

#include "engine/device/paths.h"
#include "engine/render/graphics_error.h"
#include "engine/script/script_state.h"
#include "tools/drive/walk_api.h"
#include "tools/drive/walk_driver.h"
#include "tools/drive/walk_faults.h"
#include "tools/drive/walk_peer.h"
#include "tools/drive/walk_server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw walks::WalkFailure("cannot read the walk " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A fresh folder for the game's data, removed when the walk ends; or a folder given, which is
/// kept, so that a later walk starts on what this one left there.
class DataFolder {
public:
    explicit DataFolder(const std::string& kept) : _kept(!kept.empty()) {
        if (_kept) {
            std::filesystem::create_directories(kept);
            _path = kept;
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "cloudwing-walk-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw walks::WalkFailure("cannot make a data folder for the walk");
        _path = pattern;
    }
    ~DataFolder() {
        if (_kept)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::string& Path() const { return _path; }

private:
    bool _kept = false;
    std::string _path;
};

} // namespace

int main(int argc, char** argv) {
    // A further client that is gone closes its pipe: writing to it is then an error the walk
    // reports ("a peer's pipe is closed"), not a signal that ends the driver unexplained.
    std::signal(SIGPIPE, SIG_IGN);
    CLI::App cli{"Plays a walk (a Lua file) through the game"};
    std::string walkPath;
    walks::WalkOptions options;
    options.shotsFolder = CW_SHOTS_DIR;
    std::string peerName;
    std::string dataPath;
    cli.add_option("walk", walkPath, "The walk to play")->check(CLI::ExistingFile);
    cli.add_option("--peer", peerName, "Serve as another walk's further client, under this name");
    cli.add_flag("--window", options.window, "Show the game in a window, in real time");
    cli.add_option("--shots", options.shotsFolder, "Folder for the walks' pictures");
    cli.add_option("--width", options.width, "Window width at the start")->check(CLI::Range(64, 16384));
    cli.add_option("--height", options.height, "Window height at the start")->check(CLI::Range(64, 16384));
    cli.add_option("--server-address", options.serverAddress,
                   "The local server's loopback address (default: a random one)")
        ->check(CLI::ValidIPV4);
    cli.add_option("--server-port", options.serverPort, "The local server's port (default: a free one)");
    cli.add_option("--data", dataPath, "Keep the game's data in this folder, as a second launch would find it");
    CLI11_PARSE(cli, argc, argv);
    if (walkPath.empty() && peerName.empty()) {
        std::printf("a walk to play is needed\n");
        return 1;
    }
    options.name = peerName.empty() ? std::filesystem::path(walkPath).stem().string() : peerName;

    DataFolder data(dataPath);
    setenv(engine::Paths::kDataDirVariable, data.Path().c_str(), 1);
    setenv(engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR, 1);
    // Pictures the game saves for the player (a shared plane) stay in the walk's folder too.
    setenv("XDG_PICTURES_DIR", (std::filesystem::path(data.Path()) / "Pictures").c_str(), 1);
    if (!options.window)
        setenv("SDL_VIDEODRIVER", "offscreen", 1);

    std::printf("walk %s\n", options.name.c_str());
    try {
        walks::WalkDriver driver(options);
        driver.Start();
        engine::ScriptState script;
        walks::WalkApi::Install(script, driver);
        walks::WalkServer::Install(script, driver);
        walks::WalkPeers::Install(script, driver);
        walks::WalkFaults::Install(script, driver);
        if (!peerName.empty()) {
            if (const char* http = std::getenv("CW_PEER_HTTP"))
                driver.UseServerOf(http);
            const int code = walks::WalkPeers::Serve(script, driver);
            driver.Close();
            return code;
        }
        script.Run(ReadFile(walkPath), "@" + walkPath);
        driver.Step();
        walks::WalkPeers::CloseAll();
        driver.Close();
    } catch (const engine::GraphicsUnavailableError& error) {
        std::printf("FAILED %s: no OpenGL ES 3 here: %s\n", options.name.c_str(), error.what());
        return 2;
    } catch (const std::exception& error) {
        walks::WalkPeers::CloseAll();
        std::printf("FAILED %s: %s\n", options.name.c_str(), error.what());
        return 1;
    }
    std::printf("passed %s\n", options.name.c_str());
    return 0;
}
