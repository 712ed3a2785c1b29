#pragma once

#include "engine/base/value.h"
#include "game/data/profiles/iprofile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// A record of the activity centre that "OAProfile" feeds. Its version moves whenever the record
/// is loaded from a server copy or reset by a query, so that a claim's local change can tell
/// whether the record is still the one it changed.
class ActivityRecord : public IProfile, public std::enable_shared_from_this<ActivityRecord> {
public:
    std::uint64_t Version() const { return _version; }

protected:
    void Touch() { ++_version; }

private:
    std::uint64_t _version = 0;
};

/// The claim every activity tab sends. The tab has already marked the record (the task reads as
/// received at once); the claim goes out as a blocking request, and when it is refused, or the
/// link fails, `undo` puts back what the mark changed, unless the record was loaded or reset
/// meanwhile (its version moved), and the pages refresh. A successful claim's new record arrives in
/// the reply's "OAProfile".
class ActivityClaim {
public:
    static void Send(std::string method, std::vector<engine::Value> arguments,
                     const std::shared_ptr<ActivityRecord>& record, std::function<void()> undo);
    /// What follows the reply: on a failure, `undo` while the record still stands at `version`;
    /// true when it undid.
    static bool Settle(bool succeeded, const std::weak_ptr<ActivityRecord>& record, std::uint64_t version,
                       const std::function<void()>& undo);
};

} // namespace Zarn
