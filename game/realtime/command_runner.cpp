/*
 * Sends commands over the socket and matches each reply to its waiting task by the id in "i".
 * RunCommandAsync files a task source under the command's id, OnMessage completes it, and OnClosed
 * ends the tasks still waiting with the close code and reason. RunCommand files nothing, so its
 * reply is dropped.
 */
#include "game/realtime/command_runner.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/realtime/web_socket_client.h"

namespace Zarn::Realtime {

CommandRunner::CommandRunner(WebSocketClient& client) : _client(client) {
    _client.AfterMessage.Add({this, &CommandRunner::OnMessage});
    _client.AfterClosed.Add({this, &CommandRunner::OnClosed});
}

CommandRunner::~CommandRunner() {
    _client.AfterMessage.Remove({this, &CommandRunner::OnMessage});
    _client.AfterClosed.Remove({this, &CommandRunner::OnClosed});
    // The link goes with the runner: what still waits ends as it would at a drop, never hangs.
    OnClosed(kUnknownError, "closed", std::nullopt);
}

void CommandRunner::RunCommand(Command& command) {
    // The id must be taken before encoding, which writes it into the text.
    command.IDlize();
    _client.Send(command.EncodeJsonString());
}

engine::Task<std::optional<CommandResult>> CommandRunner::RunCommandAsync(Command& command) {
    command.IDlize();
    if (command.IsValid()) {
        _client.Send(command.EncodeJsonString());
    } else {
        engine::Log::Warning("Command InValid Send HeartBeat");
        _client.Send("{}");
    }
    engine::TaskSource<std::optional<CommandResult>> source;
    // Ids repeat once the sequence wraps, so one id can have several waiters; they are answered
    // oldest first.
    _pending[command.CmdId()].push_back(source);
    return source.GetTask();
}

std::size_t CommandRunner::PendingCount() const {
    std::size_t count = 0;
    for (const auto& [id, waiting] : _pending)
        count += waiting.size();
    return count;
}

void CommandRunner::OnMessage(std::string text) {
    if (_pending.empty() || text == "{}")
        return;
    const auto parsed = engine::Json::TryParse(text);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    const engine::Value* id = dict ? dict->Find("i") : nullptr;
    if (id == nullptr)
        return;
    const auto number = id->TryToInt32();
    // The id must be written exactly as the plain integer, so "07" does not match command 7.
    if (!number || id->ToString() != std::to_string(*number))
        return;
    const auto it = _pending.find(*number);
    if (it == _pending.end())
        return;
    auto source = it->second.front();
    it->second.pop_front();
    // The waiter is removed before its result is set, so code run by the completion finds the
    // table up to date.
    if (it->second.empty())
        _pending.erase(it);
    source.SetResult(CommandResult(*dict, std::move(text)));
}

void CommandRunner::OnClosed(int code, std::string reason, std::optional<std::string>) {
    // The table is emptied before the tasks end, so a command sent by a continuation is not caught
    // in this loop.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& [id, waiting] : pending) {
        for (auto& source : waiting)
            source.SetResult(CommandResult(code, reason));
    }
}

} // namespace Zarn::Realtime
