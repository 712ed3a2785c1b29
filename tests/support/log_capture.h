#pragma once

#include "engine/base/log.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

/// Keeps every log line written while it lives.
class LogCapture {
public:
    LogCapture() : _id(engine::Log::AddListener([this](const engine::LogEntry& entry) { _lines.push_back(entry); })) {}
    ~LogCapture() { engine::Log::RemoveListener(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Lines of that level whose text holds `part`.
    int Count(engine::LogLevel level, std::string_view part = {}) const {
        int count = 0;
        for (const engine::LogEntry& line : _lines)
            count += line.level == level && line.message.find(part) != std::string::npos;
        return count;
    }

private:
    std::vector<engine::LogEntry> _lines;
    int _id;
};

} // namespace testing_support
