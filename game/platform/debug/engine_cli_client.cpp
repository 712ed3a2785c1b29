#include "game/platform/debug/engine_cli_client.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/platform/debug/rich_debug.h"

#include <cstring>
#include <exception>
#include <stdexcept>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Zarn::CLI {

namespace {

engine::Ref<EngineCLIClient>& InstanceRef() {
    static engine::Ref<EngineCLIClient> instance;
    return instance;
}

int Dial(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || found == nullptr)
        throw std::runtime_error("cannot resolve " + host);
    int fd = -1;
    for (addrinfo* at = found; at != nullptr && fd < 0; at = at->ai_next) {
        fd = ::socket(at->ai_family, at->ai_socktype | SOCK_CLOEXEC, at->ai_protocol);
        if (fd >= 0 && ::connect(fd, at->ai_addr, at->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(found);
    if (fd < 0)
        throw std::runtime_error("cannot connect to " + host + ":" + std::to_string(port) + ": " +
                                 std::strerror(errno));
    return fd;
}

} // namespace

EngineCLIClient* EngineCLIClient::Instance() {
    return InstanceRef().Get();
}

EngineCLIClient* EngineCLIClient::TryInstall(const std::string& ip, int port, const std::string& hello,
                                             const std::string& eof) {
    if (!RichDebug::Debug::isDebugBuild())
        return nullptr;
    if (EngineCLIClient* client = Instance())
        return client;
    for (EngineCLIClient* client : engine::Object::FindObjectsOfType<EngineCLIClient>(true)) {
        if (client->GetGameObject().GetName() == kObjectName) {
            InstanceRef() = client;
            return client;
        }
    }
    engine::GameObject& object = engine::GameObject::Create(kObjectName);
    EngineCLIClient& client = object.AddComponent<EngineCLIClient>();
    InstanceRef() = &client;
    client.Ip = ip;
    client.Port = port;
    client._helloMessage = hello;
    client._eof = eof;
    client.ConnectToServer();
    engine::Object::DontDestroyOnLoad(&object);
    return &client;
}

void EngineCLIClient::Uninstall() {
    if (EngineCLIClient* client = Instance()) {
        client->Stop();
        engine::Object::Destroy(&client->GetGameObject());
    }
    InstanceRef() = nullptr;
}

bool EngineCLIClient::Connected() {
    const EngineCLIClient* client = Instance();
    return client != nullptr && client->_isRunning && client->_stream && !client->_stream->Closed();
}

void EngineCLIClient::ConnectToServer() {
    if (_isRunning || !RichDebug::Debug::isDebugBuild())
        return;
    _isRunning = true;
    try {
        _stream = std::make_shared<Connection>(Dial(Ip, Port));
        if (_streamThread.joinable())
            _streamThread.join();
        _streamThread = std::thread([this, stream = _stream] { Read(stream); });
        TextProtocolUtils::WriteLineToStream(*_stream, _helloMessage, _eof);
    } catch (const std::exception& error) {
        _isRunning = false;
        _stream.reset();
        if (ShowLog)
            engine::Log::Exception(error, "the debug console's outbound client");
    }
}

void EngineCLIClient::Read(std::shared_ptr<Connection> stream) {
    TextProtocolUtils::LineBuffer unfinished;
    while (_isRunning) {
        auto lines = TextProtocolUtils::ReadStreamAll(stream->Fd(), unfinished, _eof);
        if (!lines)
            break;
        std::lock_guard lock(_concurrentJobsLock);
        for (auto& line : *lines)
            _concurrentJobs.push_back(Job{stream, TextProtocolUtils::Trim(line.text), line.tooLong});
    }
    // The server went away: this thread only marks the client stopped; the main thread joins it.
    _isRunning = false;
    stream->Close();
}

void EngineCLIClient::Send(const std::string& text) {
    if (_isRunning && _stream)
        TextProtocolUtils::WriteLineToStream(*_stream, text, _eof);
}

void EngineCLIClient::OnFrame() {
    {
        std::lock_guard lock(_concurrentJobsLock);
        if (_concurrentJobs.empty())
            return;
        _tempJobs.swap(_concurrentJobs);
    }
    ExecuteJob execute;
    if (Executer)
        execute = [this](const Job& job) { return Executer->Execute(job); };
    TextProtocolUtils::AnswerJobs(_tempJobs, execute, _eof);
}

void EngineCLIClient::Stop() {
    _isRunning = false;
    if (_stream)
        _stream->Shutdown();
    if (_streamThread.joinable())
        _streamThread.join();
    _stream.reset();
    std::lock_guard lock(_concurrentJobsLock);
    _concurrentJobs.clear();
}

void EngineCLIClient::OnObjectDestroyed() {
    Stop();
    if (Instance() == this)
        InstanceRef() = nullptr;
}

} // namespace Zarn::CLI
