#include "game/platform/debug/cli_communicator.h"

#include "engine/base/log.h"

#include <cerrno>
#include <cstring>
#include <exception>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Zarn::CLI {

namespace {

// Thread names are cut to what the system keeps (15 characters).
void NameThread(std::thread& thread, const std::string& name) {
    pthread_setname_np(thread.native_handle(), name.substr(0, 15).c_str());
}

} // namespace

Communicator::Communicator(ExecuteJob executeJob, std::optional<std::string> welcome, std::string eof)
    : _executeJob(std::move(executeJob)), _welcomeMessage(std::move(welcome)), _eof(std::move(eof)) {}

Communicator::~Communicator() {
    Stop();
}

std::unique_ptr<Communicator> Communicator::Start(int port, ExecuteJob executeJob, std::optional<std::string> welcome,
                                                  std::string eof, std::string address) {
    std::unique_ptr<Communicator> communicator(
        new Communicator(std::move(executeJob), std::move(welcome), std::move(eof)));
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1) {
        engine::Log::Error("The debug console cannot listen on \"" + address + "\": not an IPv4 address");
        return communicator;
    }
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return communicator;
    const int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return communicator;
    }
    socklen_t length = sizeof where;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&where), &length);
    communicator->_listener = fd;
    communicator->_port = ntohs(where.sin_port);
    communicator->_isRunning = true;
    communicator->_listenerThread = std::thread([raw = communicator.get()] { raw->Listen(); });
    NameThread(communicator->_listenerThread, "CLI.Communicator.Listerner");
    return communicator;
}

void Communicator::Listen() {
    while (_isRunning) {
        const int fd = ::accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (_isRunning)
                engine::Log::Error(std::string("The debug console stopped accepting: ") + std::strerror(errno));
            return;
        }
        try {
            auto connection = std::make_shared<Connection>(fd);
            if (_welcomeMessage)
                TextProtocolUtils::WriteLineToStream(*connection, *_welcomeMessage, _eof);
            std::lock_guard lock(_streamsThreadLock);
            _streamsThread.emplace_back([this, connection] { Read(connection); });
            NameThread(_streamsThread.back(), "CLI.Communicator.StreamReader " + std::to_string(_port));
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "the debug console's listener");
        }
    }
}

void Communicator::Read(std::shared_ptr<Connection> connection) {
    {
        std::lock_guard lock(_streamsLock);
        if (!_isRunning) {
            connection->Close();
            return;
        }
        _streams.push_back(connection);
    }
    TextProtocolUtils::LineBuffer unfinished;
    while (_isRunning) {
        auto lines = TextProtocolUtils::ReadStreamAll(connection->Fd(), unfinished, _eof);
        if (!lines)
            break;
        if (lines->empty())
            continue; // the bytes so far end inside a line: it is kept and completed by the next read
        std::lock_guard lock(_concurrentJobsLock);
        for (auto& line : *lines)
            _concurrentJobs.push_back(Job{connection, TextProtocolUtils::Trim(line.text), line.tooLong});
    }
    {
        std::lock_guard lock(_streamsLock);
        std::erase(_streams, connection);
    }
    connection->Close();
}

void Communicator::ProcessJobs() {
    {
        std::lock_guard lock(_concurrentJobsLock);
        if (_concurrentJobs.empty())
            return;
        _tempJobs.swap(_concurrentJobs);
    }
    TextProtocolUtils::AnswerJobs(_tempJobs, _executeJob, _eof);
}

void Communicator::Stop() {
    if (!_isRunning.exchange(false))
        return;
    ::shutdown(_listener, SHUT_RDWR);
    if (_listenerThread.joinable())
        _listenerThread.join();
    ::close(_listener);
    _listener = -1;
    {
        std::lock_guard lock(_streamsLock);
        for (const auto& connection : _streams)
            connection->Shutdown();
        _streams.clear();
    }
    {
        std::lock_guard lock(_streamsThreadLock);
        for (std::thread& reader : _streamsThread) {
            if (reader.joinable())
                reader.join();
        }
        _streamsThread.clear();
    }
    std::lock_guard lock(_concurrentJobsLock);
    _concurrentJobs.clear();
}

} // namespace Zarn::CLI
