#pragma once

#include "engine/scene/component.h"
#include "game/platform/debug/cli_protocol.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Zarn::CLI {

/// The developers' line console: placed on the launch's kept object, it reads the developer
/// override file "debug" and sets the log up in every build, and in a development build it
/// listens for console peers on the loopback address (another address only when the override
/// file's "ConsoleAddress" names one). Built-in commands browse the data folder, mirror and
/// filter the log, and report the clock; other lines go to `ExecuteJob`, an echo here.
class CLIDebug : public engine::Component {
public:
    static constexpr const char* kIntranetDebugKey = "IsIntranetDebug";
    static constexpr const char* kOverrideFile = "debug";
    static constexpr const char* kWelcome = "Welcome use CLIDebug";
    /// The override file's key that lets the console listen on another address than loopback.
    static constexpr const char* kAddressKey = "ConsoleAddress";

    /// The engine log's switch and filter as the console sets them.
    struct EngineLogger {
        bool logEnabled = true;
        LogType filterLogType = LogType::Log;
        /// Whether an entry of this severity is logged.
        bool Passes(LogType type) const;
    };

    /// The override file's keys and values.
    static std::map<std::string, std::string>& DebugProperty();
    static EngineLogger& Logger();
    /// Writes the preference "IsIntranetDebug" as 1 or 0.
    static void SetIntranetDebug(bool enable);
    /// The console in the current scenes, or null.
    static CLIDebug* Find();

    std::string Eof = "\n";
    bool IsIntranetDebug = false;
    bool LogEnabled = true;
    LogType FilterLogType = LogType::Log;
    int Port = 4567;

    /// Installs the console; nothing when installed or in a build that is not a development one.
    void InitIntranetDebug();
    void Uninit();
    bool Inited() const { return _inited; }
    Result ExecuteCmd(const Job& job);
    /// What runs a line that is not built in: an echo here.
    virtual Result ExecuteJob(const Job& job);
    bool ShowLog(LogType type) const;
    void ToggleLog();
    const std::string& CurrentPath() const { return _currentPath; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    struct Subscription {
        std::weak_ptr<Connection> stream;
        bool stackTrace = false;
    };
    struct Mirrored {
        LogType type;
        std::string text;
    };

    void ReadOverrideFile();
    void ApplyLogger();
    Result RunBuiltIn(const std::string& word, const Command& command, const Job& job);
    Result ChangeFolder(const std::string& argument);
    std::string FullPath(const std::string& argument) const;
    void Subscribe(const Job& job, bool stackTrace);
    void FlushMirrored();

    std::string _currentPath;
    bool _inited = false;
    bool _showError = true;
    bool _showInfo = true;
    bool _showWarning = true;
    std::vector<Subscription> _subscriptions;
    int _logListener = 0;
    std::mutex _mirroredLock;
    std::vector<Mirrored> _mirrored;
};

} // namespace Zarn::CLI
