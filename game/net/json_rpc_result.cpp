/*
 * Parses a reply text into a map of its top-level members and reads the code out of that map on
 * demand. The number is kept in _code, where kCodeNotRead means it must be read again; changes to
 * the map that may affect the code put that marker back.
 */
#include "game/net/json_rpc_result.h"

#include "engine/base/json.h"
#include "engine/base/log.h"

#include <charconv>

namespace Zarn {

JsonRPCResult::JsonRPCResult(std::string text) : _rawData(std::move(text)) {
    const auto parsed = engine::Json::TryParse(*_rawData);
    if (const auto dict = parsed ? parsed->AsDict() : nullptr) {
        _map = *dict;
        return;
    }
    // The failure is stored as ordinary members, so Code and ErrorMsg report it with no special
    // case.
    _map.Set(CodeKey, 400);
    _map.Set(ErrorMsgKey, std::string("parse json error"));
    engine::Log::Error("Json Parse Result is Null : " + *_rawData);
}

std::int32_t JsonRPCResult::Code() const {
    if (_code != kCodeNotRead)
        return _code;
    // Stored before the lookup, so a missing or unreadable code is remembered as 0 too.
    _code = 0;
    const engine::Value* value = _map.Find(CodeKey);
    if (value == nullptr || value->IsNone())
        return _code;
    // Going through text lets a code sent as the string "12" read as 12; "12a" stays 0.
    const std::string text = value->ToString();
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error == std::errc() && end == text.data() + text.size())
        _code = parsed;
    return _code;
}

std::optional<std::string> JsonRPCResult::ErrorMsg() const {
    const engine::Value* value = _map.Find(ErrorMsgKey);
    if (value == nullptr || value->IsNone())
        return std::nullopt;
    return value->ToString();
}

void JsonRPCResult::Set(std::string_view key, engine::Value value) {
    if (key == CodeKey)
        _code = kCodeNotRead;
    _map.Set(std::string(key), std::move(value));
}

bool JsonRPCResult::Remove(std::string_view key) {
    if (key == CodeKey)
        _code = kCodeNotRead;
    return _map.Remove(std::string(key));
}

// The raw text is kept; only the members and the remembered code go.
void JsonRPCResult::Clear() {
    _code = kCodeNotRead;
    _map.Clear();
}

std::string JsonRPCResult::ToString() const {
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(_map)));
}

} // namespace Zarn
