#include "engine/device/paths.h"
#include "engine/scene/game_object.h"
#include "game/platform/debug/cli_bridge.h"
#include "game/platform/debug/cli_debug.h"
#include "game/platform/debug/cli_lua_debug.h"
#include "game/platform/debug/engine_cli_client.h"
#include "tests/engine/scene/scene_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Zarn::CLI::CLIDebug;
using Zarn::CLI::Job;
using Zarn::CLI::LogType;
using Zarn::CLI::TextProtocolUtils;

// A console peer on loopback: it sends raw bytes and reads what the console writes back.
class Peer {
public:
    explicit Peer(int port) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(static_cast<std::uint16_t>(port));
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = ::connect(_fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0;
    }
    ~Peer() { ::close(_fd); }
    void Send(const std::string& bytes) { ASSERT_EQ(::send(_fd, bytes.data(), bytes.size(), 0), bytes.size()); }
    // Whatever has arrived within a short wait.
    std::string Receive(int waitMs = 200) {
        std::string text;
        pollfd wait{_fd, POLLIN, 0};
        while (::poll(&wait, 1, waitMs) > 0) {
            char buffer[512];
            const ssize_t got = ::recv(_fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            text.append(buffer, static_cast<std::size_t>(got));
            waitMs = 50;
        }
        return text;
    }
    bool connected = false;

private:
    int _fd = -1;
};

class DebugConsole : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::GameObject& app = engine::GameObject::Create("App");
        console = &app.AddComponent<Zarn::CLILuaDebug>();
        console->Port = 0; // any free port: tests run side by side
        Frame();
    }
    void TearDown() override {
        console->Uninit();
        SceneTest::TearDown();
    }
    int Port() const { return Zarn::CLI::Bridge::Instance()->GetCommunicator()->Port(); }
    // Frames until the peer has something, or a second has passed.
    std::string Answer(Peer& peer) {
        std::string text;
        for (int i = 0; i < 50 && text.empty(); ++i) {
            Frame();
            text = peer.Receive(20);
        }
        return text;
    }
    CLIDebug* console = nullptr;
};

TEST_F(DebugConsole, GreetsAPeerOnLoopbackAndAnswersEachLineInOrder) {
    ASSERT_TRUE(console->Inited());
    Peer peer(Port());
    ASSERT_TRUE(peer.connected);
    EXPECT_EQ(peer.Receive(), "Welcome use CLIDebug\n");

    peer.Send("pwd\nreturn 1+1\n");
    std::string replies = Answer(peer);
    for (int i = 0; i < 10 && replies.find("2\n\n") == std::string::npos; ++i)
        replies += Answer(peer);
    const auto pwd = replies.find(" [Log]\n" + engine::Paths::PersistentDataFolder() + "\n");
    const auto lua = replies.find(" [Log]\n2\n\n");
    ASSERT_NE(pwd, std::string::npos) << replies;
    ASSERT_NE(lua, std::string::npos) << replies;
    EXPECT_LT(pwd, lua);
}

TEST_F(DebugConsole, ALineThatArrivesInPiecesIsKeptAndTheConnectionReadOn) {
    Peer peer(Port());
    peer.Receive();
    peer.Send("retu");
    Frames(5);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    peer.Send("rn 'a' .. 'b'\n");
    EXPECT_NE(Answer(peer).find("[Log]\nab\n"), std::string::npos);
    peer.Send("return nil + 1\n");
    EXPECT_NE(Answer(peer).find("[Error]\n"), std::string::npos); // a failed line leaves the connection open
    peer.Send("PWD\n");
    EXPECT_NE(Answer(peer).find(engine::Paths::PersistentDataFolder()), std::string::npos);
}

TEST_F(DebugConsole, ATooLongLineIsRefusedAndTheNextOneRuns) {
    Peer peer(Port());
    peer.Receive();
    peer.Send(std::string(TextProtocolUtils::kMaxLine + 10, 'x') + "\nreturn 3\n");
    std::string replies;
    for (int i = 0; i < 10 && replies.find("3\n\n") == std::string::npos; ++i)
        replies += Answer(peer);
    EXPECT_NE(replies.find("[Error]\nLine longer than"), std::string::npos) << replies.substr(0, 200);
    EXPECT_NE(replies.find("[Log]\n3\n\n"), std::string::npos);
}

TEST_F(DebugConsole, SwitchedOffItClosesItsPortAndSwitchedOnOpensItAgain) {
    const int port = Port();
    console->Uninit();
    Frames(2);
    EXPECT_FALSE(Peer(port).connected);
    console->InitIntranetDebug();
    Frame();
    Peer again(Port());
    ASSERT_TRUE(again.connected);
    EXPECT_EQ(again.Receive(), "Welcome use CLIDebug\n");
}

TEST(ConsoleLines, AreCutAtTheTerminatorWithNonAsciiBytesAsQuestionMarks) {
    TextProtocolUtils::LineBuffer unfinished;
    EXPECT_TRUE(TextProtocolUtils::TakeLines("CA", unfinished, "\n").empty());
    const auto lines = TextProtocolUtils::TakeLines("T a\nl\xc3\xa9\nLL\r\nPW", unfinished, "\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "CAT a\n");
    EXPECT_EQ(lines[1].text, "l??\n");
    EXPECT_EQ(TextProtocolUtils::Trim(lines[2].text), "LL");
    EXPECT_EQ(unfinished.text, "PW");

    // A terminator of several characters may itself be split between reads.
    TextProtocolUtils::LineBuffer split;
    EXPECT_TRUE(TextProtocolUtils::TakeLines("pwd\r", split, "\r\n").empty());
    EXPECT_EQ(TextProtocolUtils::TakeLines("\n", split, "\r\n").at(0).text, "pwd\r\n");
}

class BuiltInCommands : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        console = &engine::GameObject::Create("Console").AddComponent<CLIDebug>();
        console->Port = 0;
        Frame();
    }
    void TearDown() override {
        console->Uninit();
        SceneTest::TearDown();
    }
    Zarn::CLI::Result Run(const std::string& line) { return console->ExecuteCmd(Job{nullptr, line}); }
    CLIDebug* console = nullptr;
};

TEST_F(BuiltInCommands, BrowseTheFoldersAndSendOtherLinesOn) {
    struct Case {
        const char* line;
        LogType type;
        std::string message;
    };
    const std::string home = engine::Paths::PersistentDataFolder();
    const Case cases[] = {
        {"pwd", LogType::Log, home},
        {"CD /", LogType::Log, "/"},
        {"CD ..", LogType::Log, "/"},
        {"CD no-such-folder", LogType::Error, "no-such-folder not exist "},
        {"CD ~", LogType::Log, home},
        {"CDX", LogType::Log, "CDX"},
        {"FL", LogType::Error, ""},
        {"FL 1,0", LogType::Log, "FL 1,0"},
        {"CAT missing.txt", LogType::Error, "missing.txt not exist "},
    };
    for (const Case& c : cases) {
        const auto result = Run(c.line);
        EXPECT_EQ(result._logType, c.type) << c.line;
        if (!c.message.empty())
            EXPECT_EQ(result._msg, c.message) << c.line;
    }
    EXPECT_TRUE(console->ShowLog(LogType::Log));
    EXPECT_FALSE(console->ShowLog(LogType::Warning));
    EXPECT_TRUE(console->ShowLog(LogType::Error));
}

TEST_F(BuiltInCommands, ListReadAndRemoveAFile) {
    Run("CD ~");
    {
        std::ofstream(engine::Paths::PersistentDataFolder() + "/note.txt") << "hello";
    }
    EXPECT_NE(Run("LL")._msg.find("note.txt\n"), std::string::npos);
    EXPECT_EQ(Run("cat note.txt")._msg, "hello");
    EXPECT_EQ(Run("RM note.txt")._msg, "note.txt delete success ");
    EXPECT_EQ(Run("RM note.txt")._logType, LogType::Error);
}

} // namespace

namespace {

using OutboundConsole = SceneTest;

// A developer's server on loopback for the outbound client: it accepts one connection.
TEST_F(OutboundConsole, TheClientSaysHelloAndAnswersTheServersLines) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&where), sizeof where), 0);
    ::listen(listener, 1);
    socklen_t length = sizeof where;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&where), &length);

    auto* client = Zarn::CLI::EngineCLIClient::TryInstall("127.0.0.1", ntohs(where.sin_port), "hello", "\n");
    ASSERT_NE(client, nullptr);
    client->Executer = std::make_unique<Zarn::CLI::CustomExecuter>(
        [](const Job& job) { return Zarn::CLI::Result::Success("ran " + job.Data); });
    const int peer = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    EXPECT_TRUE(Zarn::CLI::EngineCLIClient::Connected());
    char buffer[256] = {};
    ASSERT_GT(::recv(peer, buffer, sizeof buffer - 1, 0), 0);
    EXPECT_EQ(std::string(buffer), "hello\n");
    ::send(peer, "UPTIME\n", 7, 0);
    std::string reply;
    for (int i = 0; i < 100 && reply.find("ran UPTIME\n") == std::string::npos; ++i) {
        Frame();
        pollfd wait{peer, POLLIN, 0};
        if (::poll(&wait, 1, 10) > 0) {
            const ssize_t got = ::recv(peer, buffer, sizeof buffer, 0);
            if (got > 0)
                reply.append(buffer, static_cast<std::size_t>(got));
        }
    }
    EXPECT_NE(reply.find(" [Log]\nran UPTIME\n"), std::string::npos) << reply;
    ::close(peer);
    for (int i = 0; i < 50 && client->IsRunning(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(client->IsRunning()) << "the server's close stops the client";
    Zarn::CLI::EngineCLIClient::Uninstall();
    ::close(listener);
}

} // namespace
