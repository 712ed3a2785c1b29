#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The levelled logger of feature code. `LogLevel` is a bit mask: 1 lets messages through, 2
/// warnings, 4 errors; it starts at 4, so only errors print until a script patch raises it.
/// On Android every text goes to the engine's log in pieces of at most 900 characters.
class Debugger {
public:
    static constexpr std::int32_t kMessages = 1;
    static constexpr std::int32_t kWarnings = 2;
    static constexpr std::int32_t kErrors = 4;
    static constexpr std::size_t kPieceLength = 900;

    static std::int32_t LogLevel() { return _logLevel; }
    static void SetLogLevel(std::int32_t level) { _logLevel = level; }

    static void Log(std::string_view message);
    /// Fills "{0}", "{1}"... with the arguments; a malformed format throws to the caller.
    static void LogFormat(std::string_view format, std::initializer_list<engine::Value> args);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogErrorFormat(std::string_view format, std::initializer_list<engine::Value> args);

    /// The pieces a text reaches the log in on this platform.
    static std::vector<std::string> SplitLongMessage(std::string_view text);
    /// The splitting rule itself: pieces of 900 characters from the start, one (empty) piece for
    /// an empty text.
    static std::vector<std::string> SplitPieces(std::string_view text);

private:
    static inline std::int32_t _logLevel = kErrors;
};

} // namespace Zarn
