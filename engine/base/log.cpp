/*
 * Sends log lines to a console logger on standard error and to the registered listeners.
 * `Log::Write` is where all the lines go through: it drops unwanted ones without locking, prints
 * under the mutex and calls the listeners after releasing it. The state is a single process-wide
 * object; its two atomics mirror fields guarded by the mutex and are updated while it is held.
 * `LogCapture` is an ordinary listener whose registration lasts as long as the object.
 */
#include "engine/base/log.h"

#include <atomic>
#include <cxxabi.h>
#include <mutex>
#include <typeinfo>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    std::shared_ptr<spdlog::logger> console;
    LogLevel consoleLevel = LogLevel::Info;
    // Read without the lock, so that a line nobody would see costs no lock: a busy server logs
    // a line per request below its console level.
    std::atomic<LogLevel> quietBelow{LogLevel::Info};
    std::atomic<std::size_t> listenerCount{0};
};

LogState& State() {
    // Built on first use, so that logging from the constructor of another static object finds it
    // ready.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return spdlog::level::debug;
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
    case LogLevel::Exception:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

std::string Demangle(const char* name) {
    int status = 0;
    // `__cxa_demangle` allocates with `malloc`, hence `std::free`. The returned string copies the
    // text before the buffer goes.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : name;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (level < state.quietBelow.load(std::memory_order_relaxed) &&
        state.listenerCount.load(std::memory_order_relaxed) == 0)
        return;
    std::vector<Listener> listeners;
    {
        std::lock_guard lock(state.mutex);
        // spdlog's own level is set to debug, so that `consoleLevel` alone decides; its default
        // would hide debug lines.
        if (!state.console) {
            state.console = spdlog::stderr_color_mt("cloudwing");
            state.console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
            state.console->set_level(spdlog::level::debug);
        }
        // The message is passed as an argument, not as the format, so braces in it stay literal.
        if (level >= state.consoleLevel)
            state.console->log(ToSpd(level), "{}", message);
        listeners.reserve(state.listeners.size());
        for (auto& [id, listener] : state.listeners)
            listeners.push_back(listener);
    }
    // Listeners run outside the lock, so that one may log in turn.
    const LogEntry entry{level, std::string(message)};
    for (auto& listener : listeners)
        listener(entry);
}

void Log::Exception(const std::exception& error, std::string_view context) {
    // `typeid` on a reference to a polymorphic class gives the dynamic type, so the thrown class
    // is named and not `std::exception`.
    std::string text = Demangle(typeid(error).name()) + ": " + error.what();
    if (!context.empty())
        text += std::string("\n  at ") + std::string(context);
    Write(LogLevel::Exception, text);
}

void Log::CurrentException(std::string_view context) {
    try {
        // Rethrows the exception in flight to learn its type; with none in flight this calls
        // `std::terminate`.
        throw;
    } catch (const std::exception& error) {
        Exception(error, context);
    } catch (...) {
        Write(LogLevel::Exception, std::string("unknown exception") +
                                       (context.empty() ? "" : std::string("\n  at ") + std::string(context)));
    }
}

int Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.listeners.emplace_back(id, std::move(listener));
    state.listenerCount = state.listeners.size();
    return id;
}

void Log::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
    state.listenerCount = state.listeners.size();
}

void Log::SetConsoleLevel(LogLevel level) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleLevel = level;
    state.quietBelow = level;
}

LogCapture::LogCapture() {
    _id = Log::AddListener([this](const LogEntry& entry) { _entries.push_back(entry); });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(_id);
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int count = 0;
    // An empty `text` is found in every message, so the count then goes by level alone.
    for (const LogEntry& entry : _entries)
        if (entry.level == level && entry.message.find(text) != std::string::npos)
            ++count;
    return count;
}

int LogCapture::Errors() const {
    int count = 0;
    // Relies on `Exception` being declared after `Error` in the enumeration.
    for (const LogEntry& entry : _entries)
        if (entry.level >= LogLevel::Error)
            ++count;
    return count;
}

} // namespace engine
