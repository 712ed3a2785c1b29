/*
 * Builds a command's JSON from its id, arguments and name; IDlize must run before encoding for the
 * command to carry a new id.
 */
#include "game/realtime/command.h"

#include "engine/base/json.h"
#include "game/realtime/dictionary_engine.h"

namespace Zarn::Realtime {

void Command::Argument(const std::string& key, engine::Value value) {
    if (!_arguments)
        _arguments.emplace();
    _arguments->Set(key, std::move(value));
}

std::int32_t Command::NextCmdId() {
    std::lock_guard lock(Mutex);
    // After 65535 the increment gives 65536, which is replaced by -65536; the next id is -65535.
    if (++_lastCmdId >= 65536)
        _lastCmdId = -65536;
    return _lastCmdId;
}

const engine::ValueDict& Command::Encode() {
    _estimatedData.Clear();
    _estimatedData.Set("i", _cmdId);
    if (_arguments)
        DictionaryEngine::Merge(_estimatedData, &*_arguments);
    _estimatedData.Set("cmd", _cmd);
    return _estimatedData;
}

std::string Command::EncodeJsonString() {
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(Encode())));
}

} // namespace Zarn::Realtime
