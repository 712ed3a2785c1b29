#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <string>

/// Typed reads of actor properties by their one-byte key, written as its decimal text. Whole
/// numbers arrive from the channel as 64-bit integers: a read as a narrower type takes the value
/// when it fits and raises a cast failure when it does not; a value of another type gives the
/// default. A 32-bit integer is not widened to a 64-bit read.
class GroupExtensions {
public:
    static bool Get(const engine::ValueDict& map, std::uint8_t key, bool fallback);
    static std::int32_t Get(const engine::ValueDict& map, std::uint8_t key, std::int32_t fallback);
    static std::int64_t Get(const engine::ValueDict& map, std::uint8_t key, std::int64_t fallback);
    static std::uint8_t Get(const engine::ValueDict& map, std::uint8_t key, std::uint8_t fallback);
    static std::string Get(const engine::ValueDict& map, std::uint8_t key, const std::string& fallback);

    static const engine::Value* Find(const engine::ValueDict& map, std::uint8_t key);
};
