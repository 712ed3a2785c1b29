#pragma once

#include "engine/scene/component.h"
#include "game/platform/debug/cli_protocol.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Zarn::CLI {

/// The console's outbound variant: in a development build it connects to a developer's server
/// and serves the same line protocol over that connection, each line run on the main thread.
/// Nothing in the game installs it.
class EngineCLIClient : public engine::Component {
public:
    static constexpr const char* kObjectName = "CLIClient (Singleton)";
    static inline bool ShowLog = false;

    static EngineCLIClient* Instance();
    /// The one client, connected; none in a build that is not a development one.
    static EngineCLIClient* TryInstall(const std::string& ip, int port, const std::string& hello,
                                       const std::string& eof);
    static void Uninstall();
    /// A client exists and its connection is up.
    static bool Connected();

    std::unique_ptr<CLI::Executer> Executer;
    std::string Ip;
    int Port = 0;

    void Init() { ConnectToServer(); }
    void ConnectToServer();
    void Send(const std::string& text);
    bool IsRunning() const { return _isRunning; }
    void Stop();

protected:
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    void Read(std::shared_ptr<Connection> stream);

    std::shared_ptr<Connection> _stream;
    std::thread _streamThread;
    std::atomic<bool> _isRunning = false;
    std::mutex _concurrentJobsLock;
    std::vector<Job> _concurrentJobs;
    std::vector<Job> _tempJobs;
    std::string _helloMessage;
    std::string _eof = "\n";
};

} // namespace Zarn::CLI
