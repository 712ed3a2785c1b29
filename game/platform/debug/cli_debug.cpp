#include "game/platform/debug/cli_debug.h"

#include "engine/base/log.h"
#include "engine/device/app_meta_data.h"
#include "engine/device/device_info.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/platform/debug/cli_bridge.h"
#include "game/platform/debug/rich_debug.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Zarn::CLI {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 25> kBuiltInCmd = {"SFL",
                                                          "SHOWFULLLOG",
                                                          "SL",
                                                          "SHOWLOG",
                                                          "TL",
                                                          "TOGGLELOG",
                                                          "SE",
                                                          "SHOWERROR",
                                                          "SA",
                                                          "SHOWALL",
                                                          "QUIT",
                                                          "DA",
                                                          "DELETEALL",
                                                          "PAUSE",
                                                          "AP",
                                                          "ANDROIDPLAYERPREFS",
                                                          "ANDROIDDATAPATH",
                                                          "CD",
                                                          "LL",
                                                          "CAT",
                                                          "RM",
                                                          "PWD",
                                                          "UPTIME",
                                                          "FL",
                                                          "FILTERLOG"};

std::string Upper(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

bool BeginsWithBuiltIn(std::string_view line) {
    const std::string upper = Upper(line);
    return std::any_of(kBuiltInCmd.begin(), kBuiltInCmd.end(),
                       [&](std::string_view word) { return upper.starts_with(word); });
}

LogType TypeOf(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Debug:
    case engine::LogLevel::Info:
        return LogType::Log;
    case engine::LogLevel::Warning:
        return LogType::Warning;
    case engine::LogLevel::Error:
        return LogType::Error;
    case engine::LogLevel::Exception:
        return LogType::Exception;
    }
    return LogType::Log;
}

// Lower numbers are the more severe, as in the engine log's own order of severities.
int Severity(LogType type) {
    switch (type) {
    case LogType::Exception:
        return 0;
    case LogType::Error:
    case LogType::Assert:
        return 1;
    case LogType::Warning:
        return 2;
    case LogType::Log:
        return 3;
    }
    return 3;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

bool CLIDebug::EngineLogger::Passes(LogType type) const {
    return logEnabled && Severity(type) <= Severity(filterLogType);
}

std::map<std::string, std::string>& CLIDebug::DebugProperty() {
    static std::map<std::string, std::string> properties;
    return properties;
}

CLIDebug::EngineLogger& CLIDebug::Logger() {
    static EngineLogger logger;
    return logger;
}

void CLIDebug::SetIntranetDebug(bool enable) {
    engine::Preferences::SetInt(kIntranetDebugKey, enable ? 1 : 0);
    engine::Preferences::Save();
}

CLIDebug* CLIDebug::Find() {
    return engine::Object::FindObjectOfType<CLIDebug>(true);
}

void CLIDebug::OnFirstFrame() {
    ReadOverrideFile();
    if (!IsIntranetDebug && engine::Preferences::GetInt(kIntranetDebugKey, 0) == 1)
        IsIntranetDebug = true;
    if (!IsIntranetDebug)
        IsIntranetDebug = RichDebug::Debug::isDebugBuild();
    engine::Log::Info(std::string("IsIntranetDebug : ") + (IsIntranetDebug ? "True" : "False"));
    Logger().logEnabled = LogEnabled;
    Logger().filterLogType = FilterLogType;
    ApplyLogger();
    _currentPath = engine::Paths::PersistentDataFolder();
    if (IsIntranetDebug)
        InitIntranetDebug();
}

void CLIDebug::ReadOverrideFile() {
    const fs::path file = fs::path(engine::Paths::PersistentDataFolder()) / kOverrideFile;
    std::error_code error;
    if (!fs::exists(file, error))
        return;
    IsIntranetDebug = true;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            engine::Log::Exception(std::runtime_error("the line \"" + line + "\" of the file \"debug\" has no \"=\""),
                                   "the developer override file");
            return;
        }
        DebugProperty()[line.substr(0, equals)] = line.substr(equals + 1);
    }
}

void CLIDebug::ApplyLogger() {
    const EngineLogger& logger = Logger();
    if (!logger.logEnabled)
        engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    else if (Severity(logger.filterLogType) <= Severity(LogType::Error))
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    else if (logger.filterLogType == LogType::Warning)
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
    else
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
}

void CLIDebug::InitIntranetDebug() {
    if (_inited || !RichDebug::Debug::isDebugBuild())
        return;
    const auto address = DebugProperty().find(kAddressKey);
    Bridge* bridge = Bridge::TryInstall(Port, kWelcome, Eof,
                                        address != DebugProperty().end() && !address->second.empty()
                                            ? address->second
                                            : std::string(Communicator::kLoopback));
    bridge->Executer = std::make_unique<CustomExecuter>([this](const Job& job) { return ExecuteCmd(job); });
    if (_currentPath.empty())
        _currentPath = engine::Paths::PersistentDataFolder();
    _inited = true;
}

void CLIDebug::Uninit() {
    if (!_inited)
        return;
    Bridge::Uninstall();
    _inited = false;
}

void CLIDebug::OnObjectDestroyed() {
    Uninit();
    if (_logListener != 0)
        engine::Log::RemoveListener(_logListener);
    _logListener = 0;
}

Result CLIDebug::ExecuteJob(const Job& job) {
    return Result::Success(job.Data);
}

bool CLIDebug::ShowLog(LogType type) const {
    switch (type) {
    case LogType::Error:
    case LogType::Exception:
        return _showError;
    case LogType::Warning:
        return _showWarning;
    case LogType::Log:
        return _showInfo;
    case LogType::Assert:
        return true;
    }
    return true;
}

void CLIDebug::ToggleLog() {
    LogEnabled = !LogEnabled;
    Logger().logEnabled = LogEnabled;
    ApplyLogger();
}

Result CLIDebug::ExecuteCmd(const Job& job) {
    if (!BeginsWithBuiltIn(job.Data))
        return ExecuteJob(job);
    const Command command = Command::Parse(job.Data);
    const std::string word = command.Args.empty() ? std::string() : Upper(command.Args[0]);
    if (std::find(kBuiltInCmd.begin(), kBuiltInCmd.end(), word) == kBuiltInCmd.end())
        return ExecuteJob(job);
    try {
        return RunBuiltIn(word, command, job);
    } catch (const std::exception& error) {
        return Result::Error(error.what());
    }
}

std::string CLIDebug::FullPath(const std::string& argument) const {
    if (argument.starts_with("/"))
        return argument;
    return (fs::path(_currentPath) / argument).string();
}

Result CLIDebug::ChangeFolder(const std::string& argument) {
    fs::path current(_currentPath);
    if (argument == "~") {
        _currentPath = engine::Paths::PersistentDataFolder();
    } else if (argument == ".") {
    } else if (argument == "..") {
        if (current.has_relative_path()) {
            fs::path trimmed = current;
            if (!trimmed.has_filename())
                trimmed = trimmed.parent_path();
            _currentPath = trimmed.parent_path().string();
        }
    } else if (argument == "/") {
        _currentPath = current.root_path().string();
    } else {
        const fs::path target = argument.starts_with("/") ? fs::path(argument) : current / argument;
        std::error_code error;
        if (!fs::is_directory(target, error))
            return Result::Error(argument + " not exist ");
        _currentPath = target.lexically_normal().string();
        if (_currentPath.size() > 1 && _currentPath.back() == '/')
            _currentPath.pop_back();
    }
    return Result::Success(_currentPath);
}

Result CLIDebug::RunBuiltIn(const std::string& word, const Command& command, const Job& job) {
    if (word == "SFL" || word == "SHOWFULLLOG" || word == "SL" || word == "SHOWLOG") {
        Subscribe(job, word == "SFL" || word == "SHOWFULLLOG");
        return Result::Success(job.Data);
    }
    if (word == "TL" || word == "TOGGLELOG") {
        ToggleLog();
        return Result::Success(std::string("logEnabled : ") + (Logger().logEnabled ? "True" : "False"));
    }
    if (word == "SE" || word == "SHOWERROR" || word == "SA" || word == "SHOWALL") {
        Logger().logEnabled = true;
        Logger().filterLogType = word == "SE" || word == "SHOWERROR" ? LogType::Error : LogType::Log;
        ApplyLogger();
        return Result::Success(job.Data);
    }
    if (word == "FL" || word == "FILTERLOG") {
        std::vector<std::string> flags;
        std::stringstream list(command[1]);
        for (std::string flag; std::getline(list, flag, ',');)
            flags.push_back(flag);
        bool* settings[] = {&_showInfo, &_showWarning, &_showError};
        for (std::size_t i = 0; i < flags.size() && i < 3; ++i)
            *settings[i] = flags[i] == "1";
        return Result::Success(job.Data);
    }
    if (word == "QUIT") {
        if (engine::Engine* current = engine::Engine::Current())
            current->Quit();
        return Result::Success(job.Data);
    }
    if (word == "DA" || word == "DELETEALL") {
        engine::Preferences::DeleteAll();
        engine::Preferences::Save();
        return Result::Success(job.Data);
    }
    if (word == "PAUSE") {
        engine::Time::SetTimeScale(0.0f);
        return Result::Success(job.Data);
    }
    if (word == "AP" || word == "ANDROIDPLAYERPREFS") {
        const std::string id = engine::AppMetaData::Identifier();
        const std::string source = "/data/data/" + id + "/shared_prefs/" + id + ".v2.playerprefs.xml";
        std::error_code error;
        if (!fs::exists(source, error)) {
            engine::Log::Info(source + " not exit");
            return Result::Error(source);
        }
        fs::copy_file(source, fs::path(engine::Paths::PersistentDataFolder()) / "PlayerPrefs.txt",
                      fs::copy_options::overwrite_existing);
        return Result::Success(source);
    }
    if (word == "ANDROIDDATAPATH") {
        if (engine::DeviceInfo::Platform() != engine::DeviceInfo::RuntimePlatform::Android)
            return Result::Error("Android Platform Only");
        _currentPath = "/data/data/" + engine::AppMetaData::Identifier();
        return Result::Success(_currentPath);
    }
    if (word == "CD")
        return ChangeFolder(command[1]);
    if (word == "LL") {
        std::vector<std::string> files;
        std::vector<std::string> folders;
        for (const auto& entry : fs::directory_iterator(_currentPath)) {
            if (entry.is_directory())
                folders.push_back(entry.path().filename().string() + "/");
            else
                files.push_back(entry.path().filename().string());
        }
        std::sort(files.begin(), files.end());
        std::sort(folders.begin(), folders.end());
        std::string list;
        for (const auto& name : files)
            list += name + "\n";
        for (const auto& name : folders)
            list += name + "\n";
        return Result::Success(list);
    }
    if (word == "CAT") {
        const std::string path = FullPath(command[1]);
        std::error_code error;
        if (!fs::is_regular_file(path, error))
            return Result::Error(command[1] + " not exist ");
        // Text is read as it is stored; only UTF-8 (and its ASCII subset) is known by name here.
        if (command.Args.size() > 2) {
            const std::string encoding = Upper(command.Args[2]);
            if (encoding != "UTF-8" && encoding != "UTF8" && encoding != "ASCII" && encoding != "US-ASCII")
                return Result::Error("Unknown encoding: " + command.Args[2]);
        }
        return Result::Success(ReadAll(path));
    }
    if (word == "RM") {
        const std::string path = FullPath(command[1]);
        std::error_code error;
        if (!fs::is_regular_file(path, error))
            return Result::Error(command[1] + " not exist ");
        fs::remove(path);
        return Result::Success(command[1] + " delete success ");
    }
    if (word == "PWD")
        return Result::Success(_currentPath);
    if (word == "UPTIME") {
        std::ostringstream text;
        text << "realtimeSinceStartup:" << engine::Time::RealTimeSinceStartup() << ", time:" << engine::Time::GameTime()
             << ", timeScale:" << engine::Time::TimeScale() << ", deltaTime:" << engine::Time::DeltaTime();
        return Result::Success(text.str());
    }
    return ExecuteJob(job);
}

void CLIDebug::Subscribe(const Job& job, bool stackTrace) {
    _subscriptions.push_back({job.Stream, stackTrace});
    if (_logListener != 0)
        return;
    // Entries may be logged on any thread; they are sent from the main thread, a frame later.
    _logListener = engine::Log::AddListener([this](const engine::LogEntry& entry) {
        const LogType type = TypeOf(entry.level);
        if (!Logger().Passes(type))
            return;
        std::lock_guard lock(_mirroredLock);
        _mirrored.push_back({type, entry.message});
    });
}

void CLIDebug::OnFrame() {
    FlushMirrored();
}

void CLIDebug::FlushMirrored() {
    std::vector<Mirrored> entries;
    {
        std::lock_guard lock(_mirroredLock);
        entries.swap(_mirrored);
    }
    // A subscription ends with its connection.
    std::erase_if(_subscriptions, [](const Subscription& subscription) {
        const auto stream = subscription.stream.lock();
        return stream == nullptr || stream->Closed();
    });
    for (const Mirrored& entry : entries) {
        if (!ShowLog(entry.type))
            continue;
        const std::string line = TextProtocolUtils::TimeTag() + " [" + LogTypeName(entry.type) + "]\n" + entry.text;
        for (const Subscription& subscription : _subscriptions) {
            const auto stream = subscription.stream.lock();
            if (stream == nullptr)
                continue;
            TextProtocolUtils::WriteLineToStream(*stream, line, Eof);
            if (subscription.stackTrace)
                TextProtocolUtils::WriteLineToStream(*stream, std::string(), Eof);
        }
    }
}

} // namespace Zarn::CLI
