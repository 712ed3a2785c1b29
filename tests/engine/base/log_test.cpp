/*
 * Checks that a LogCapture records what is logged while it lives, including the type and text of a
 * caught exception, and that a listener can log from inside its own callback.
 */
#include "engine/base/log.h"

#include <gtest/gtest.h>
#include <stdexcept>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(Log, CaptureSeesLevelsAndExceptionTypes) {
    LogCapture capture;
    Log::Warning("low fuel");
    Log::Error("engine out");
    try {
        throw std::out_of_range("index 7");
    } catch (...) {
        Log::CurrentException("Hangar.OnBringIn");
    }
    EXPECT_TRUE(capture.Has(LogLevel::Warning, "low fuel"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Has(LogLevel::Exception, "std::out_of_range: index 7"));
    EXPECT_TRUE(capture.Has(LogLevel::Exception, "Hangar.OnBringIn"));
    // The error and the exception make two; the warning is not counted.
    EXPECT_EQ(capture.Errors(), 2);
}

TEST(Log, ListenerMayLogInTurn) {
    LogCapture capture;
    const int id = Log::AddListener([](const engine::LogEntry& entry) {
        // Without this condition, a listener called for its own entry would log without end.
        if (entry.message == "first")
            Log::Info("second");
    });
    Log::Info("first");
    Log::RemoveListener(id);
    EXPECT_TRUE(capture.Has(LogLevel::Info, "second"));
}
