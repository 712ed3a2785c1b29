// The debug console as a build that is not a development one has it: these sources are compiled
// again here without the development flag.
#include "engine/device/paths.h"
#include "engine/scene/game_object.h"
#include "game/platform/debug/cli_bridge.h"
#include "game/platform/debug/cli_debug.h"
#include "game/platform/debug/rich_debug.h"
#include "tests/engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port that was free a moment ago.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where);
    socklen_t length = sizeof where;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &length);
    ::close(fd);
    return ntohs(where.sin_port);
}

bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0;
    ::close(fd);
    return connected;
}

using ReleaseConsole = SceneTest;

TEST_F(ReleaseConsole, OpensNoPortEvenWhenSwitchedOnButStillReadsTheOverrideFile) {
    ASSERT_FALSE(Zarn::RichDebug::Debug::isDebugBuild());
    std::filesystem::create_directories(engine::Paths::PersistentDataFolder());
    std::ofstream(engine::Paths::PersistentDataFolder() + "/debug") << "AssetUpdateUrl=http://127.0.0.1:1/\n";
    const int port = FreePort();
    auto& console = engine::GameObject::Create("App").AddComponent<Zarn::CLI::CLIDebug>();
    console.Port = port;
    Frames(3);
    EXPECT_TRUE(console.IsIntranetDebug); // the override file switches it on ...
    console.InitIntranetDebug();          // ... and so may the settings page
    Frames(3);
    EXPECT_FALSE(console.Inited());
    EXPECT_EQ(Zarn::CLI::Bridge::Instance(), nullptr);
    EXPECT_FALSE(Accepts(port));
    EXPECT_EQ(Zarn::CLI::CLIDebug::DebugProperty().at("AssetUpdateUrl"), "http://127.0.0.1:1/");
}

} // namespace
