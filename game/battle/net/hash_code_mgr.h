#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace Zarn {

/// The one-byte identities of a battle's units, 1 to 255 (0 is no unit). Players take theirs
/// from the room; computer units draw a free one when they are made. A battle room frees the
/// computer units' codes when it is reset, so that offline battles never run out; should all 255
/// be taken all the same, the draw fails with 0 and a logged error, and the unit is not made.
class HashCodeMgr {
public:
    static constexpr std::uint8_t kNoUnit = 0;

    /// The code of this id, drawn when it has none; 0 (logged) when every code is taken.
    static std::uint8_t GetHashCode(const std::string& userId);
    /// A code for a new computer unit, under a fresh random identity.
    static std::uint8_t GetHashCode();
    /// Records a player's code from the room; this device's own becomes `PlayerHashCode`.
    static void Update(std::uint8_t hashCode, const std::string& clientId);
    /// Forgets every code, then draws this device's own.
    static void Reset();
    /// Frees the codes drawn for computer units; players' codes stay.
    static void ReleaseUnitCodes();
    static bool IsPlayer(std::uint8_t hashCode) { return hashCode == PlayerHashCode; }
    static std::size_t UsedCount() { return _hashCodeUserId.size(); }

    static inline std::uint8_t PlayerHashCode = 0;

private:
    static void Record(std::uint8_t hashCode, const std::string& id);

    static inline std::map<std::string, std::uint8_t> _clientIdHashCode;
    static inline std::map<std::uint8_t, std::string> _hashCodeUserId;
    static inline std::set<std::string> _unitIds;
};

} // namespace Zarn
