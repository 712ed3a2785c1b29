#pragma once

#include "game/platform/debug/cli_protocol.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Zarn::CLI {

/// The console's TCP listener and its connections. Network threads only read lines and queue
/// them; `ProcessJobs`, on the main thread, runs each line and writes its one reply, in the
/// order the lines arrived.
class Communicator {
public:
    /// The address the console listens on unless a setting names another.
    static constexpr const char* kLoopback = "127.0.0.1";

    /// Listens on `address` and `port` (0: any free port). A listener that cannot start (the
    /// port in use) stays stopped without a word; `IsRunning` tells.
    static std::unique_ptr<Communicator> Start(int port, ExecuteJob executeJob, std::optional<std::string> welcome,
                                               std::string eof, std::string address = kLoopback);
    ~Communicator();
    Communicator(const Communicator&) = delete;
    Communicator& operator=(const Communicator&) = delete;

    /// Stops listening, closes every connection, waits for the threads and drops waiting jobs.
    void Stop();
    /// Runs every waiting job and writes its reply (main thread).
    void ProcessJobs();
    bool IsRunning() const { return _isRunning; }
    /// The port listened on, once running.
    int Port() const { return _port; }
    const std::string& Eof() const { return _eof; }

private:
    Communicator(ExecuteJob executeJob, std::optional<std::string> welcome, std::string eof);
    void Listen();
    void Read(std::shared_ptr<Connection> connection);

    int _listener = -1;
    int _port = 0;
    std::thread _listenerThread;
    std::atomic<bool> _isRunning = false;
    std::mutex _streamsLock;
    std::vector<std::shared_ptr<Connection>> _streams;
    std::mutex _streamsThreadLock;
    std::vector<std::thread> _streamsThread;
    std::mutex _concurrentJobsLock;
    std::vector<Job> _concurrentJobs;
    std::vector<Job> _tempJobs;
    ExecuteJob _executeJob;
    std::optional<std::string> _welcomeMessage;
    std::string _eof;
};

} // namespace Zarn::CLI
