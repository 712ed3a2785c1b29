#pragma once

#include "engine/scene/component.h"
#include "game/platform/debug/cli_communicator.h"

#include <memory>
#include <string>

namespace Zarn::CLI {

/// The one console of the game on its kept scene object "CLI (Singleton)": it starts the
/// listener at its first frame and runs the lines that arrived, each frame, on the main thread.
class Bridge : public engine::Component {
public:
    static constexpr const char* kObjectName = "CLI (Singleton)";
    static constexpr int kDefaultPort = 4567;

    /// The bridge in use, or null.
    static Bridge* Instance();
    /// The one bridge: the one in use, else one on a scene object of the kept name, else a new
    /// one with these settings.
    static Bridge* TryInstall(int initialPort, const std::string& welcomeMessage, const std::string& eof,
                              const std::string& address = Communicator::kLoopback);
    /// Destroys the bridge's scene object, which stops its listener.
    static void Uninstall();

    /// What runs each line; none answers "ExecuteJob is null".
    std::unique_ptr<CLI::Executer> Executer;
    int InitialPort = kDefaultPort;
    std::string WelcomeMessage;
    std::string Eof = "\n";
    /// Loopback unless a setting names another address.
    std::string ListenAddress = Communicator::kLoopback;

    /// Starts the listener once.
    void Init();
    Result ExecuteJob(const Job& job);
    /// The listener, once started (it may have failed to listen).
    Communicator* GetCommunicator() const { return _communicator.get(); }

protected:
    void OnObjectCreated() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    std::unique_ptr<Communicator> _communicator;
    /// Set once uninstalled: the bridge listens no more while its object is being destroyed.
    bool _uninstalled = false;
};

} // namespace Zarn::CLI
