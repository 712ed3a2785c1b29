#pragma once

#include "engine/base/value.h"
#include <cstdint>

#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// String helpers for scripts. Texts are UTF-8; counts and indices are in 16-bit text units, as
/// the scripts' host texts count them. A missing text (nil) counts as empty.
class LuaUtils {
public:
    static std::string Str_Trim(const std::string& str);
    static std::string Str_Trim(const std::string& str, const std::vector<char16_t>& trimChar);
    static std::string Str_TrimEnd(const std::string& str, const std::vector<char16_t>& trimChar);
    static std::string Str_TrimStart(const std::string& str, const std::vector<char16_t>& trimChar);
    /// The first character; 0 for an empty or missing text.
    static char16_t Str2Char(const engine::Value& str);
    /// The rest from `startIndex` when `length` is -1, else `length` characters from it.
    static std::string SubString(const std::string& src, std::int32_t startIndex, std::int32_t length = -1);
    static std::int32_t GetLength(const engine::Value& src);
    /// Ordinal (0) or ignoring letter case (1).
    static bool EndsWith(const std::string& str, const std::string& suffix, std::int32_t comparison = 0);
};

/// What scripts may ask about the build they run in.
class LuaDefine {
public:
    static bool ENGINE_ANDROID() { return true; }
    static bool ENGINE_IOS() { return false; }
    static bool ENGINE_WSA() { return false; }
    static bool ENGINE_MODERN() { return true; }
    static bool ENGINE_EDITOR() { return false; }
    static bool ENGINE_STANDALONE() { return false; }
    static bool USE_LUA() { return false; }
};

} // namespace Zarn
