#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// One game-server reply: the reply object's top-level members, with its code read once. A text
/// that is empty, malformed or not a JSON object reads as code 400, "parse json error", so that
/// a completed call always has a reply; a missing or unreadable "code" is a success.
class JsonRPCResult {
public:
    static constexpr const char* CodeKey = "code";
    static constexpr const char* ErrorMsgKey = "errorMsg";
    static constexpr std::int32_t kCodeNotRead = 2147483647;

    JsonRPCResult() = default;
    /// Parses the reply text; see the class comment.
    explicit JsonRPCResult(std::string text);
    /// A reply made of a ready map, such as the data of a realtime push; no raw text.
    explicit JsonRPCResult(engine::ValueDict map) : _map(std::move(map)) {}

    const std::optional<std::string>& RawData() const { return _rawData; }
    std::int32_t Code() const;
    bool Success() const { return Code() == 0; }
    std::optional<std::string> ErrorMsg() const;

    bool ContainsKey(std::string_view key) const { return _map.Contains(std::string(key)); }
    const engine::Value* TryGetValue(std::string_view key) const { return _map.Find(std::string(key)); }
    /// Throws `IndexError` for an absent key.
    const engine::Value& operator[](std::string_view key) const { return _map.At(std::string(key)); }
    void Set(std::string_view key, engine::Value value);
    bool Remove(std::string_view key);
    void Clear();
    std::size_t Count() const { return _map.Count(); }
    const engine::ValueDict& Map() const { return _map; }
    auto begin() const { return _map.begin(); }
    auto end() const { return _map.end(); }
    std::string ToString() const;

private:
    std::optional<std::string> _rawData;
    engine::ValueDict _map;
    mutable std::int32_t _code = kCodeNotRead;
};

} // namespace Zarn
