#pragma once

#include "engine/math/vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace Zarn::RichDebug {

/// The formatting logger of the request client and other busy callers: colour, bold, italic,
/// a tag and date or run-time stamps, applied only inside an editor; a device logs the bare text.
/// On Android a text longer than 900 characters reaches the log in pieces.
class Debug {
public:
    static constexpr std::size_t kSplitLength = 900;

    static inline bool Enable = true;
    static inline std::optional<std::string> DefaultTag;
    static inline bool ShowDate = false;
    static inline bool ShowEngineTime = false;

    /// Prints while `Enable`; a colour of all zeros means none.
    static void Log(std::string_view message, engine::Color color = engine::Color::Clear(),
                    const std::optional<std::string>& tag = std::nullopt, engine::GameObject* context = nullptr);
    static void LogBold(std::string_view message, engine::Color color = engine::Color::Clear(),
                        const std::optional<std::string>& tag = std::nullopt, engine::GameObject* context = nullptr);
    /// An engine error at once, unformatted, whatever `Enable` says.
    static void LogError(std::string_view message);

    /// The text as this build formats it.
    static std::string Message(std::string_view message, const std::optional<std::string>& tag, engine::Color color,
                               bool bold, bool italic);
    /// The editor's formatting rule.
    static std::string EditorMessage(std::string_view message, const std::optional<std::string>& tag,
                                     engine::Color color, bool bold, bool italic);
    static void InternalLog(std::string_view text, engine::GameObject* context);
    static std::vector<std::string> SplitLongMessage(std::string_view text);
    /// Whether this is a development build.
    static bool isDebugBuild();

private:
    /// This game has no editor of its own: formatting is never applied to the log.
    static constexpr bool _isEditor = false;
    static bool NeedSplitMessage();
};

} // namespace Zarn::RichDebug
