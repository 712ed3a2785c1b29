#pragma once

#include "engine/scene/task.h"
#include "game/realtime/command.h"
#include "game/realtime/command_result.h"

#include <deque>
#include <map>
#include <optional>

namespace Zarn::Realtime {

class WebSocketClient;

/// Sends commands over a socket and matches replies to them by "i". A pending command ends with
/// its reply or with the close of the link (its code and reason); commands with the same id are
/// served oldest first. Everything but the send runs on the main thread.
class CommandRunner {
public:
    /// The code of the commands still pending when the runner goes.
    static constexpr int kUnknownError = 1006;

    explicit CommandRunner(WebSocketClient& client);
    ~CommandRunner();

    void RunCommand(Command& command);
    engine::Task<std::optional<CommandResult>> RunCommandAsync(Command& command);
    std::size_t PendingCount() const;

private:
    void OnMessage(std::string text);
    void OnClosed(int code, std::string reason, std::optional<std::string> detail);

    WebSocketClient& _client;
    std::map<std::int32_t, std::deque<engine::TaskSource<std::optional<CommandResult>>>> _pending;
};

} // namespace Zarn::Realtime
