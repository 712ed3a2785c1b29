/*
 * Turns each message into one JSON line stamped with the clock's time and appends it to the outbox
 * file, one writer at a time.
 */
#include "services/core/outbox.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

#include <fstream>
#include <memory>
#include <stdexcept>

namespace Zarn::Services {

void Outbox::Send(const std::string& kind, const std::string& to, const std::string& subject, const std::string& code,
                  const std::string& link) {
    auto message = std::make_shared<engine::ValueDict>();
    message->Set("time", _clock.NowSeconds());
    message->Set("kind", kind);
    message->Set("to", to);
    message->Set("subject", subject);
    if (!code.empty())
        message->Set("code", code);
    if (!link.empty())
        message->Set("link", link);
    // Built before the lock is taken, which then covers only the file work and keeps lines from
    // mixing.
    const std::string line = engine::Json::Write(engine::Value(message)) + "\n";
    std::lock_guard lock(_mutex);
    std::ofstream out(_path, std::ios::binary | std::ios::app);
    out << line;
    // A failed open also shows here, as the stream stays in its failed state.
    if (!out.flush())
        throw std::runtime_error("cannot write the outbox");
}

} // namespace Zarn::Services
