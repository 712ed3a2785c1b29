/*
 * Hands out one-byte codes and keeps two maps, id to code and code to id, as mirrors of each
 * other. Record enters the pairs, and whatever removes a pair has to erase it from both. Ids drawn
 * for computer units are also listed in _unitIds, which is how ReleaseUnitCodes tells them from
 * players.
 */
#include "game/battle/net/hash_code_mgr.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "game/battle/net/room_plugin.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

constexpr std::size_t kCodeCount = 255;
constexpr int kFirstDrawMax = 254;
constexpr int kStepMax = 99;

} // namespace

std::uint8_t HashCodeMgr::GetHashCode(const std::string& userId) {
    if (const auto it = _clientIdHashCode.find(userId); it != _clientIdHashCode.end())
        return it->second;
    // Checked before the draw, because with no code free the loop below would never end.
    if (_hashCodeUserId.size() >= kCodeCount) {
        engine::Log::Error(fmt::format("HashCodeMgr: no free hash code for {}: all {} are taken", userId, kCodeCount));
        return kNoUnit;
    }
    engine::Random& random = engine::Random::Shared();
    auto code = static_cast<std::uint8_t>(random.Range(1, kFirstDrawMax + 1));
    // A taken code is moved on by 1 to 99 and wraps in one byte: 250 plus 10 gives 260, stored as
    // 4. A wrap to 0 steps again.
    while (code == kNoUnit || _hashCodeUserId.contains(code))
        code = static_cast<std::uint8_t>(code + random.Range(1, kStepMax + 1));
    Record(code, userId);
    return code;
}

std::uint8_t HashCodeMgr::GetHashCode() {
    engine::Random& random = engine::Random::Shared();
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random.NextUInt(), random.NextUInt(),
                                       random.NextUInt(), random.NextUInt());
    const std::uint8_t code = GetHashCode(id);
    if (code != kNoUnit)
        _unitIds.insert(id);
    return code;
}

void HashCodeMgr::Record(std::uint8_t hashCode, const std::string& id) {
    // One code names one id: an id that held this code, or a code this id held, lets go.
    if (const auto held = _hashCodeUserId.find(hashCode); held != _hashCodeUserId.end() && held->second != id) {
        _clientIdHashCode.erase(held->second);
        _unitIds.erase(held->second);
    }
    if (const auto old = _clientIdHashCode.find(id); old != _clientIdHashCode.end() && old->second != hashCode)
        _hashCodeUserId.erase(old->second);
    _clientIdHashCode[id] = hashCode;
    _hashCodeUserId[hashCode] = id;
}

void HashCodeMgr::Update(std::uint8_t hashCode, const std::string& clientId) {
    Record(hashCode, clientId);
    // An id the room has named is a player's, so ReleaseUnitCodes must not free it.
    _unitIds.erase(clientId);
    if (clientId == RoomPlugin::LocalClientId())
        PlayerHashCode = hashCode;
}

void HashCodeMgr::Reset() {
    _clientIdHashCode.clear();
    _hashCodeUserId.clear();
    _unitIds.clear();
    PlayerHashCode = GetHashCode(RoomPlugin::LocalClientId());
}

void HashCodeMgr::ReleaseUnitCodes() {
    for (const std::string& id : _unitIds) {
        if (const auto it = _clientIdHashCode.find(id); it != _clientIdHashCode.end()) {
            // Erasing here doesn't disturb the walk, which runs over _unitIds; the code is read
            // before its entry goes.
            _hashCodeUserId.erase(it->second);
            _clientIdHashCode.erase(it);
        }
    }
    _unitIds.clear();
}

} // namespace Zarn
