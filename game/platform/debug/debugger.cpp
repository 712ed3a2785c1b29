#include "game/platform/debug/debugger.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/device/device_info.h"

#include <span>

namespace Zarn {

namespace {

void Write(engine::LogLevel level, std::string_view text) {
    for (const std::string& piece : Debugger::SplitLongMessage(text))
        engine::Log::Write(level, piece);
}

std::string Fill(std::string_view format, std::initializer_list<engine::Value> args) {
    return engine::Formatter::Format(format, std::span<const engine::Value>(args.begin(), args.size()));
}

} // namespace

std::vector<std::string> Debugger::SplitPieces(std::string_view text) {
    if (text.empty())
        return {std::string()};
    // Characters, not bytes: a piece never ends inside a character of several bytes.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        for (std::size_t count = 0; end < text.size() && count < kPieceLength; ++count) {
            ++end;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

std::vector<std::string> Debugger::SplitLongMessage(std::string_view text) {
    if (engine::DeviceInfo::Platform() == engine::DeviceInfo::RuntimePlatform::Android)
        return SplitPieces(text);
    return {std::string(text)};
}

void Debugger::Log(std::string_view message) {
    if (_logLevel & kMessages)
        Write(engine::LogLevel::Info, message);
}

void Debugger::LogFormat(std::string_view format, std::initializer_list<engine::Value> args) {
    if (_logLevel & kMessages)
        Write(engine::LogLevel::Info, Fill(format, args));
}

void Debugger::LogWarning(std::string_view message) {
    if (_logLevel & kWarnings)
        Write(engine::LogLevel::Warning, message);
}

void Debugger::LogError(std::string_view message) {
    if (_logLevel & kErrors)
        Write(engine::LogLevel::Error, message);
}

void Debugger::LogErrorFormat(std::string_view format, std::initializer_list<engine::Value> args) {
    if (_logLevel & kErrors)
        Write(engine::LogLevel::Error, Fill(format, args));
}

} // namespace Zarn
