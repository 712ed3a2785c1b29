#include "game/platform/debug/cli_protocol.h"

#include "engine/base/log.h"

#include <cerrno>
#include <ctime>
#include <exception>
#include <stdexcept>

#include <sys/socket.h>
#include <unistd.h>

namespace Zarn::CLI {

bool Connection::Write(std::string_view bytes) {
    std::lock_guard lock(_lock);
    if (_closed)
        return false;
    while (!bytes.empty()) {
        const ssize_t sent = ::send(_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

void Connection::Shutdown() {
    std::lock_guard lock(_lock);
    if (!_closed)
        ::shutdown(_fd, SHUT_RDWR);
}

void Connection::Close() {
    std::lock_guard lock(_lock);
    if (_closed)
        return;
    _closed = true;
    ::close(_fd);
}

bool Connection::Closed() const {
    std::lock_guard lock(_lock);
    return _closed;
}

const char* LogTypeName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

Result Result::Success(const Command& command) {
    return Success(command.Raw);
}

Result Result::Error(const Command& command) {
    return Error(command.Raw);
}

Result Result::Warning(const Command& command) {
    return Warning(command.Raw);
}

Result Result::InvalidCmd(const Command& command) {
    return Error(command.Raw);
}

Result Result::UnknownCmd(const Command& command) {
    return Warning("Unknown command: " + command.Raw);
}

std::string Result::ToString() const {
    return TextProtocolUtils::TimeTag() + " [" + LogTypeName(_logType) + "]\n" + _msg;
}

Command Command::Parse(std::string_view line) {
    Command command;
    command.Raw = std::string(line);
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(TrimTokens, at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = line.find_first_of(TrimTokens, start);
        command.Args.emplace_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return command;
}

const std::string& Command::operator[](std::size_t index) const {
    if (index >= Args.size())
        throw std::out_of_range("missing argument " + std::to_string(index) + " of \"" + Raw + "\"");
    return Args[index];
}

Result CustomExecuter::ExecuteFrom(const Job& job) {
    if (!_executeJob)
        return Result::Error("ExecuteJob is not set yet.");
    return _executeJob(job);
}

std::vector<TextProtocolUtils::Line> TextProtocolUtils::TakeLines(std::string_view arrived, LineBuffer& unfinished,
                                                                  const std::string& eof) {
    std::vector<Line> lines;
    for (const char byte : arrived) {
        const char c = static_cast<unsigned char>(byte) > 127 ? '?' : byte;
        unfinished.text.push_back(c);
        if (unfinished.skipping && unfinished.text.size() > eof.size())
            unfinished.text.erase(0, unfinished.text.size() - eof.size());
        if (!eof.empty() && unfinished.text.size() >= eof.size() &&
            unfinished.text.compare(unfinished.text.size() - eof.size(), eof.size(), eof) == 0) {
            if (unfinished.skipping)
                lines.push_back({std::string(), true});
            else
                lines.push_back({std::move(unfinished.text), false});
            unfinished.text.clear();
            unfinished.skipping = false;
            continue;
        }
        if (!unfinished.skipping && unfinished.text.size() > kMaxLine + eof.size()) {
            // Keep only what could still be the start of a terminator; the line is answered once it ends.
            unfinished.skipping = true;
            unfinished.text.erase(0, unfinished.text.size() - eof.size());
        }
    }
    return lines;
}

std::optional<std::vector<TextProtocolUtils::Line>> TextProtocolUtils::ReadStreamAll(int fd, LineBuffer& unfinished,
                                                                                     const std::string& eof) {
    std::vector<Line> lines;
    char buffer[kReadChunk];
    while (true) {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        for (Line& line : TakeLines(std::string_view(buffer, static_cast<std::size_t>(got)), unfinished, eof))
            lines.push_back(std::move(line));
        if (static_cast<std::size_t>(got) < sizeof buffer || !lines.empty())
            return lines;
    }
}

void TextProtocolUtils::AnswerJobs(std::vector<Job>& jobs, const ExecuteJob& execute, const std::string& eof) {
    for (const Job& job : jobs) {
        Result result;
        if (job.TooLong) {
            result = Result::Error("Line longer than " + std::to_string(kMaxLine) + " characters: not run");
        } else {
            try {
                result = execute ? execute(job) : Result::Error("ExecuteJob is null");
            } catch (const std::exception& error) {
                engine::Log::Exception(error, "a debug console line");
                result = Result::Error(error.what());
            }
        }
        if (job.Stream)
            WriteLineToStream(*job.Stream, result.ToString(), eof);
    }
    jobs.clear();
}

bool TextProtocolUtils::WriteLineToStream(Connection& stream, std::string_view text, const std::string& eof) {
    std::string bytes(text);
    bytes += eof;
    return stream.Write(bytes);
}

bool TextProtocolUtils::WriteStringToStream(Connection& stream, std::string_view text) {
    return stream.Write(text);
}

bool TextProtocolUtils::WriteBufToStream(Connection& stream, const std::vector<std::uint8_t>& bytes) {
    return stream.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::string TextProtocolUtils::TimeTag() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string TextProtocolUtils::Trim(std::string_view text) {
    const std::size_t start = text.find_first_not_of(Command::TrimTokens);
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(Command::TrimTokens);
    return std::string(text.substr(start, end - start + 1));
}

} // namespace Zarn::CLI
