#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn::Realtime {

/// A realtime reply: its keys, the code (0, absent or unreadable is success) and the message
/// ("msg", else "errorMsg"), or a local result made of a code and a message.
class CommandResult {
public:
    static constexpr std::int32_t SuccessCode = 0;
    static constexpr const char* CodeKey = "code";
    static constexpr const char* ErrorMsgKey = "msg";

    CommandResult() = default;
    CommandResult(engine::ValueDict map, std::string rawText) : _rawData(std::move(rawText)), _dict(std::move(map)) {}
    CommandResult(std::int32_t code, std::string message) : _code(code), _errorMsg(std::move(message)) {}
    /// Parses the text; one that is not a JSON object is code -1, "parse json error".
    explicit CommandResult(const std::string& jsonText);

    std::int32_t Code() const;
    bool Success() const { return Code() == SuccessCode; }
    std::optional<std::string> ErrorMsg() const;
    const std::optional<std::string>& RawData() const { return _rawData; }
    bool ContainsKey(const std::string& key) const { return _dict.Contains(key); }
    const engine::Value& Item(const std::string& key) const { return _dict.At(key); }
    const engine::ValueDict& Map() const { return _dict; }
    std::string ToString() const;

private:
    mutable std::int32_t _code = 2147483647;
    std::optional<std::string> _errorMsg;
    std::optional<std::string> _rawData;
    engine::ValueDict _dict;
};

} // namespace Zarn::Realtime
