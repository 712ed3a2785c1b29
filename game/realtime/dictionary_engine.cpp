/*
 * Reads and copies ordered maps and takes the clock in two forms, all in static functions without
 * shared state.
 */
#include "game/realtime/dictionary_engine.h"

#include "engine/base/errors.h"

#include <chrono>
#include <ctime>

namespace Zarn::Realtime {

engine::ValueDict& DictionaryEngine::Merge(engine::ValueDict& left, const engine::ValueDict* right) {
    if (right == nullptr)
        return left;
    for (const auto& [key, value] : *right)
        left.Set(key, value);
    return left;
}

const engine::Value& DictionaryEngine::Grab(const engine::ValueDict& map, std::string_view path) {
    const engine::ValueDict* current = &map;
    std::shared_ptr<engine::ValueDict> hold;
    while (true) {
        // For the path "a.b" the first pass looks up "a" and cuts the path to "b"; the second
        // finds no dot, so substr takes the whole rest and the value of "b" is returned.
        const auto dot = path.find('.');
        const engine::Value& value = current->At(std::string(path.substr(0, dot)));
        if (dot == std::string_view::npos)
            return value;
        hold = value.AsDict();
        if (!hold)
            throw engine::IndexError("Grab: '" + std::string(path.substr(0, dot)) + "' is not a map");
        current = hold.get();
        path.remove_prefix(dot + 1);
    }
}

engine::ValueDict DictionaryEngine::Trim(const engine::ValueDict& map) {
    engine::ValueDict trimmed;
    for (const auto& [key, value] : map) {
        if (!value.IsNone())
            trimmed.Set(key, value);
    }
    return trimmed;
}

std::int64_t DateTimeEngine::GetUnixTime() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t DateTimeEngine::GetSecTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // timegm takes the local fields as UTC, so the result differs from GetUnixTime by the zone's
    // offset: at UTC+8 it is 28800 greater.
    return static_cast<std::int64_t>(timegm(&local));
}

} // namespace Zarn::Realtime
