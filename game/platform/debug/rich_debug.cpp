#include "game/platform/debug/rich_debug.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/device/device_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/platform/debug/debugger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Zarn::RichDebug {

namespace {

int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

} // namespace

bool Debug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

bool Debug::NeedSplitMessage() {
    return engine::DeviceInfo::Platform() == engine::DeviceInfo::RuntimePlatform::Android;
}

std::string Debug::EditorMessage(std::string_view message, const std::optional<std::string>& tag, engine::Color color,
                                 bool bold, bool italic) {
    std::string body(message);
    if (color.r != 0 || color.g != 0 || color.b != 0 || color.a != 0) {
        char hex[7];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
        body = "<color=#" + std::string(hex) + ">" + body + "</color>";
    }
    if (bold)
        body = "<b>" + body + "</b>";
    if (italic)
        body = "<i>" + body + "</i>";
    const std::optional<std::string>& useTag = tag ? tag : DefaultTag;
    std::string prefix;
    if (ShowDate)
        prefix += "[" + engine::DateTime::Now().ToString("yyyy-MM-dd HH::mm::ss") + "] ";
    if (ShowEngineTime)
        prefix += "[" + engine::Value(engine::Time::RealTimeSinceStartup()).ToString("F4") + "] ";
    if (useTag)
        prefix += "[" + *useTag + "]";
    return prefix + body;
}

std::string Debug::Message(std::string_view message, const std::optional<std::string>& tag, engine::Color color,
                           bool bold, bool italic) {
    if (!_isEditor)
        return std::string(message);
    return EditorMessage(message, tag, color, bold, italic);
}

std::vector<std::string> Debug::SplitLongMessage(std::string_view text) {
    if (NeedSplitMessage() && text.size() > kSplitLength)
        return Debugger::SplitPieces(text);
    return {std::string(text)};
}

void Debug::InternalLog(std::string_view text, engine::GameObject* context) {
    // The engine's log has no context object of its own; the object's name goes with the line.
    const std::string suffix = context ? " (" + context->GetName() + ")" : std::string();
    for (const std::string& piece : SplitLongMessage(text))
        engine::Log::Info(piece + suffix);
}

void Debug::Log(std::string_view message, engine::Color color, const std::optional<std::string>& tag,
                engine::GameObject* context) {
    if (Enable)
        InternalLog(Message(message, tag, color, false, false), context);
}

void Debug::LogBold(std::string_view message, engine::Color color, const std::optional<std::string>& tag,
                    engine::GameObject* context) {
    if (Enable)
        InternalLog(Message(message, tag, color, true, false), context);
}

void Debug::LogError(std::string_view message) {
    engine::Log::Error(message);
}

} // namespace Zarn::RichDebug
