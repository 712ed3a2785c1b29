#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : std::uint8_t { Debug, Info, Warning, Error, Exception };

/// One line of the log as listeners see it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

/// The process-wide log. Writes go to standard error and to every listener, so that tests and
/// the walk driver can see what went wrong.
class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    /// An error that was caught: its type, message and, where known, what was running.
    static void Exception(const std::exception& error, std::string_view context = {});
    /// The exception currently being handled; call from inside a catch block.
    static void CurrentException(std::string_view context = {});

    /// Adds a listener; the returned id removes it.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    /// Lines below this level are not written to the console (listeners still see them).
    static void SetConsoleLevel(LogLevel level);
};

/// Collects log entries while it lives; tests use it to check what was logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    /// How many entries at this level contain the text.
    int Count(LogLevel level, std::string_view text = {}) const;
    bool Has(LogLevel level, std::string_view text = {}) const { return Count(level, text) > 0; }
    /// Errors and exceptions together.
    int Errors() const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _id = 0;
};

} // namespace engine
