/*
 * Reads a realtime reply, finding its code and message only when they are asked for.
 */
#include "game/realtime/command_result.h"

#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

#include <charconv>

namespace Zarn::Realtime {

CommandResult::CommandResult(const std::string& jsonText) : _rawData(jsonText) {
    const auto parsed = engine::Json::TryParse(jsonText);
    if (const auto dict = parsed ? parsed->AsDict() : nullptr) {
        _dict = *dict;
        return;
    }
    // Setting the code here keeps Code from searching the empty dictionary and reporting success.
    _code = -1;
    _errorMsg = "parse json error";
    engine::Log::Error("Json Parse Result is Null : " + jsonText);
}

std::int32_t CommandResult::Code() const {
    // The initial value marks a code not read yet; the first call replaces it and later calls
    // return the stored one.
    if (_code != 2147483647)
        return _code;
    _code = 0;
    if (const engine::Value* value = _dict.Find(CodeKey); value != nullptr && !value->IsNone()) {
        const std::string text = value->ToString();
        std::int32_t parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        // The whole text must be a number that fits: "12" gives 12, while "12a" leaves the code at
        // 0.
        if (error == std::errc() && end == text.data() + text.size())
            _code = parsed;
    }
    return _code;
}

std::optional<std::string> CommandResult::ErrorMsg() const {
    // A message set locally wins over the reply's own keys.
    if (_errorMsg)
        return _errorMsg;
    if (const engine::Value* msg = _dict.Find("msg"))
        return msg->ToString();
    if (const engine::Value* msg = _dict.Find("errorMsg"))
        return msg->ToString();
    return std::nullopt;
}

std::string CommandResult::ToString() const {
    if (Code() != 0)
        return engine::Format("Code : {0} ErrorMsg : {1}", Code(), ErrorMsg().value_or(""));
    return engine::Format("Success : {0}", std::string("True"));
}

} // namespace Zarn::Realtime
