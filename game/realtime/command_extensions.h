#pragma once

#include "engine/scene/task.h"
#include "game/realtime/command_result.h"

#include <functional>
#include <optional>

namespace Zarn::Realtime {

/// Continuations on a realtime command, run on the main thread once it has completed.
class CommandExtensions {
public:
    using Task = engine::Task<std::optional<CommandResult>>;

    /// Only for a present, successful result.
    static void OnCommandSuccess(Task task, std::function<void(const CommandResult&)> continuation) {
        task.Then([continuation = std::move(continuation)](const Task& done) {
            const auto result = done.Result();
            if (result && result->Success())
                continuation(*result);
        });
    }
    /// Always; an absent result when the channel was not online.
    static void OnCommandComplete(Task task, std::function<void(const std::optional<CommandResult>&)> continuation) {
        task.Then([continuation = std::move(continuation)](const Task& done) { continuation(done.Result()); });
    }
};

} // namespace Zarn::Realtime
