/*
 * Looks up actor properties by number and converts them to the type of the caller's default, which
 * also selects the overload. The Get functions go through Find, so the form of the key is settled
 * in one place.
 */
#include "game/realtime/groups/group_extensions.h"

#include "engine/base/errors.h"

const engine::Value* GroupExtensions::Find(const engine::ValueDict& map, std::uint8_t key) {
    // The byte is promoted to int, so key 42 becomes the text "42" and not a single character.
    return map.Find(std::to_string(key));
}

bool GroupExtensions::Get(const engine::ValueDict& map, std::uint8_t key, bool fallback) {
    const engine::Value* value = Find(map, key);
    return value != nullptr && value->Is<bool>() ? value->Get<bool>() : fallback;
}

std::int32_t GroupExtensions::Get(const engine::ValueDict& map, std::uint8_t key, std::int32_t fallback) {
    const engine::Value* value = Find(map, key);
    if (value == nullptr)
        return fallback;
    if (value->Is<std::int32_t>())
        return value->Get<std::int32_t>();
    // The range is checked before narrowing: 2147483647 passes, while 3000000000 throws instead of
    // wrapping to a negative number.
    if (value->Is<std::int64_t>()) {
        const std::int64_t wide = value->Get<std::int64_t>();
        if (wide < INT32_MIN || wide > INT32_MAX)
            throw engine::InvalidCastError("Can not Cast from long to int " + std::to_string(wide));
        return static_cast<std::int32_t>(wide);
    }
    return fallback;
}

// Callers must know the stored width: a 32-bit 5 read here gives the default, not 5.
std::int64_t GroupExtensions::Get(const engine::ValueDict& map, std::uint8_t key, std::int64_t fallback) {
    const engine::Value* value = Find(map, key);
    return value != nullptr && value->Is<std::int64_t>() ? value->Get<std::int64_t>() : fallback;
}

std::uint8_t GroupExtensions::Get(const engine::ValueDict& map, std::uint8_t key, std::uint8_t fallback) {
    const engine::Value* value = Find(map, key);
    if (value == nullptr)
        return fallback;
    if (value->Is<std::uint8_t>())
        return value->Get<std::uint8_t>();
    if (value->Is<std::int64_t>() || value->Is<std::int32_t>()) {
        // Both widths are brought to 64 bits so one check serves them: 255 passes, 256 and -1
        // throw.
        const std::int64_t wide = value->ToInt64();
        if (wide < 0 || wide > 255)
            throw engine::InvalidCastError(std::string("Can not Cast from ") +
                                           (value->Is<std::int64_t>() ? "long" : "int") + " to byte " +
                                           std::to_string(wide));
        return static_cast<std::uint8_t>(wide);
    }
    return fallback;
}

std::string GroupExtensions::Get(const engine::ValueDict& map, std::uint8_t key, const std::string& fallback) {
    const engine::Value* value = Find(map, key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : fallback;
}
