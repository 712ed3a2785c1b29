#pragma once

#include "services/core/server_clock.h"

#include <filesystem>
#include <mutex>
#include <string>

namespace Zarn::Services {

/// Text messages and mail that the account service would send, appended as one JSON object per
/// line to a file of the data folder, so that a player (or a walk) reads the code or link there.
class Outbox {
public:
    Outbox(std::filesystem::path path, const ServerClock& clock) : _path(std::move(path)), _clock(clock) {}

    /// kind is "sms" or "mail"; code and link may be empty.
    void Send(const std::string& kind, const std::string& to, const std::string& subject, const std::string& code,
              const std::string& link);

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    const ServerClock& _clock;
    std::mutex _mutex;
};

} // namespace Zarn::Services
