#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace Zarn::Realtime {

/// One realtime request: a command name and its arguments, encoded as one JSON object with "i"
/// (the command id, taken anew at every send) first and "cmd" last. Ids run from -65535 up to
/// 65535 and then start again at -65536, one sequence for the whole process.
class Command {
public:
    explicit Command(std::string cmd, std::optional<engine::ValueDict> arguments = std::nullopt)
        : _cmd(std::move(cmd)), _arguments(std::move(arguments)) {}

    const std::string& Cmd() const { return _cmd; }
    std::int32_t CmdId() const { return _cmdId; }
    bool IsValid() const { return !_cmd.empty(); }
    /// Sets one argument; an existing key keeps its place.
    void Argument(const std::string& key, engine::Value value);
    const std::optional<engine::ValueDict>& Arguments() const { return _arguments; }

    void IDlize() { _cmdId = NextCmdId(); }
    const engine::ValueDict& Encode();
    std::string EncodeJsonString();

    static std::int32_t NextCmdId();

private:
    std::string _cmd;
    std::int32_t _cmdId = 0;
    std::optional<engine::ValueDict> _arguments;
    engine::ValueDict _estimatedData;

    static inline std::mutex Mutex;
    static inline std::int32_t _lastCmdId = -65536;
};

} // namespace Zarn::Realtime
