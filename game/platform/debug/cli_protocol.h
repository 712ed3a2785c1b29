#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn::CLI {

/// One open TCP connection of the console. Its reader thread closes it; the main thread writes
/// replies to it, and a write after the close is dropped, never sent to a reused descriptor.
class Connection {
public:
    explicit Connection(int fd) : _fd(fd) {}
    ~Connection() { Close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Writes all of the bytes; false once the connection is closed or the peer has gone.
    bool Write(std::string_view bytes);
    /// Wakes a reader blocked on the connection; the reader then closes it.
    void Shutdown();
    void Close();
    bool Closed() const;
    /// The descriptor, for the reader alone.
    int Fd() const { return _fd; }

private:
    mutable std::mutex _lock;
    int _fd = -1;
    bool _closed = false;
};

/// A line that arrived, with the connection its reply goes to. `TooLong` marks a line that
/// outgrew the console's limit: its text was dropped and it is answered with an error.
struct Job {
    std::shared_ptr<Connection> Stream;
    std::string Data;
    bool TooLong = false;
};

/// The engine log's severities as the console names them.
enum class LogType : std::uint8_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

class Command;

/// The answer to one line: its severity and message.
struct Result {
    LogType _logType = LogType::Log;
    std::string _msg;

    static Result Success(std::string message) { return {LogType::Log, std::move(message)}; }
    static Result Error(std::string message) { return {LogType::Error, std::move(message)}; }
    static Result Warning(std::string message) { return {LogType::Warning, std::move(message)}; }
    static Result Success(const Command& command);
    static Result Error(const Command& command);
    static Result Warning(const Command& command);
    static Result InvalidCmd(const Command& command);
    static Result UnknownCmd(const Command& command);

    /// The time tag, " [", the severity's name, "]\n" and the message.
    std::string ToString() const;
};

/// A line split into words at blanks, carriage returns and line feeds; empty words are dropped.
class Command {
public:
    static constexpr std::string_view TrimTokens = " \r\n";

    std::string Raw;
    std::vector<std::string> Args;

    static Command Parse(std::string_view line);
    /// The word at `index`; throws std::out_of_range for a missing one.
    const std::string& operator[](std::size_t index) const;
};

using ExecuteJob = std::function<Result(const Job&)>;

/// What runs a line that is not a built-in command.
class Executer {
public:
    virtual ~Executer() = default;
    Result Execute(const Job& job) { return ExecuteFrom(job); }

protected:
    virtual Result ExecuteFrom(const Job& job) = 0;
};

/// An executer that hands each job to a function.
class CustomExecuter : public Executer {
public:
    explicit CustomExecuter(ExecuteJob executeJob = {}) : _executeJob(std::move(executeJob)) {}

protected:
    Result ExecuteFrom(const Job& job) override;

private:
    ExecuteJob _executeJob;
};

/// The console's line protocol: ASCII in, UTF-8 out, lines ended by a terminator text.
class TextProtocolUtils {
public:
    /// The longest line a peer may send, terminator excluded.
    static constexpr std::size_t kMaxLine = 64 * 1024;
    static constexpr std::size_t kReadChunk = 128;

    /// The unfinished line of one connection.
    struct LineBuffer {
        std::string text;
        /// Set while the rest of a line that outgrew `kMaxLine` is skipped.
        bool skipping = false;
    };
    /// One read of a line from the connection.
    struct Line {
        std::string text;
        bool tooLong = false;
    };

    /// Reads what has arrived, in chunks of 128 bytes, and gives the lines it completes (each
    /// still ending in the terminator); the rest stays in `unfinished` for the next call. An
    /// empty list means the bytes so far end inside a line. None when the peer has closed the
    /// connection or the read failed. Bytes above 127 become question marks.
    static std::optional<std::vector<Line>> ReadStreamAll(int fd, LineBuffer& unfinished, const std::string& eof);
    /// Cuts the complete lines out of text that has just arrived; the engine of `ReadStreamAll`.
    static std::vector<Line> TakeLines(std::string_view arrived, LineBuffer& unfinished, const std::string& eof);
    static bool WriteLineToStream(Connection& stream, std::string_view text, const std::string& eof);
    /// Runs each job through `execute` (a line that outgrew `kMaxLine`, a missing `execute` or a
    /// throwing one gives an error instead), writes each answer to its connection and empties
    /// `jobs`.
    static void AnswerJobs(std::vector<Job>& jobs, const ExecuteJob& execute, const std::string& eof);
    static bool WriteStringToStream(Connection& stream, std::string_view text);
    static bool WriteBufToStream(Connection& stream, const std::vector<std::uint8_t>& bytes);
    /// Local time, "yyyy-MM-dd HH:mm:ss".
    static std::string TimeTag();
    /// The text with blanks, carriage returns and line feeds removed at both ends.
    static std::string Trim(std::string_view text);
};

} // namespace Zarn::CLI
