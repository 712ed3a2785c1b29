/*
 * Keeps one room's seats, options and master client, and measures its timeouts against the times
 * that callers pass in. Seat, Reactivate, Deactivate and Remove change who is present; none of
 * them picks a new master, so SettleMaster must be called after such a change. ExpireInactive and
 * IsExpired are meant to be polled: nothing here runs on a timer or sends messages.
 */
#include "services/relay/relay_server_room.h"

#include "engine/relay/relay_wire.h"

#include <algorithm>

namespace Zarn::Services {

RelayServerRoom::RelayServerRoom(std::string name, engine::RelayRoomOptions options, std::int64_t nowMs)
    : _name(std::move(name)), _options(std::move(options)), _emptySinceMs(nowMs) {}

// Merges key by key: a key that is present is overwritten, and keys not named in the change stay.
void RelayServerRoom::MergeProperties(const engine::ValueDict& changed) {
    for (const auto& entry : changed)
        _options.CustomRoomProperties.Set(entry.key, entry.value);
}

RelayServerMember* RelayServerRoom::Member(std::int32_t actor) {
    const auto found = std::ranges::find(_members, actor, &RelayServerMember::actor);
    return found == _members.end() ? nullptr : &*found;
}

const RelayServerMember* RelayServerRoom::Member(std::int32_t actor) const {
    return const_cast<RelayServerRoom*>(this)->Member(actor);
}

// Finds inactive seats too, which is how a returning user gets the old one back.
RelayServerMember* RelayServerRoom::MemberOf(const std::string& userId) {
    const auto found = std::ranges::find(_members, userId, &RelayServerMember::userId);
    return found == _members.end() ? nullptr : &*found;
}

std::size_t RelayServerRoom::ActiveCount() const {
    return static_cast<std::size_t>(std::ranges::count(_members, false, &RelayServerMember::inactive));
}

std::optional<std::int16_t> RelayServerRoom::RefuseNewSeat() const {
    if (!_options.IsOpen)
        return engine::RelayWire::kGameClosed;
    // Inactive seats count: their owners may come back.
    if (_options.MaxPlayers != 0 && _members.size() >= _options.MaxPlayers)
        return engine::RelayWire::kGameFull;
    return std::nullopt;
}

// The caller checks RefuseNewSeat first. The returned reference holds until the seat list next
// changes.
RelayServerMember& RelayServerRoom::Seat(const std::string& userId, std::uint32_t link) {
    RelayServerMember member;
    member.actor = _nextActor++;
    member.userId = userId;
    member.link = link;
    _members.push_back(std::move(member));
    return _members.back();
}

void RelayServerRoom::Reactivate(RelayServerMember& member, std::uint32_t link) {
    member.inactive = false;
    member.link = link;
    member.inactiveSinceMs = 0;
}

bool RelayServerRoom::Deactivate(std::int32_t actor, std::int64_t nowMs) {
    RelayServerMember* member = Member(actor);
    if (member == nullptr)
        return false;
    // With a time-to-live of 0 seats are not kept, so going inactive is the same as leaving. With
    // -1 the seat is kept, and ExpireInactive leaves it alone.
    if (_options.PlayerTtl == 0) {
        Remove(actor, nowMs);
        return false;
    }
    member->inactive = true;
    member->link = 0;
    member->inactiveSinceMs = nowMs;
    NoteEmpty(nowMs);
    return true;
}

void RelayServerRoom::Remove(std::int32_t actor, std::int64_t nowMs) {
    std::erase_if(_members, [actor](const RelayServerMember& member) { return member.actor == actor; });
    NoteEmpty(nowMs);
}

std::vector<std::int32_t> RelayServerRoom::ExpireInactive(std::int64_t nowMs) {
    std::vector<std::int32_t> expired;
    if (_options.PlayerTtl <= 0)
        return expired;
    // Numbers are collected first because Remove changes the list being walked. With a
    // time-to-live of 30000, a seat inactive since 10000 goes at 40000.
    for (const RelayServerMember& member : _members)
        if (member.inactive && nowMs - member.inactiveSinceMs >= _options.PlayerTtl)
            expired.push_back(member.actor);
    for (const std::int32_t actor : expired)
        Remove(actor, nowMs);
    return expired;
}

bool RelayServerRoom::IsExpired(std::int64_t nowMs) const {
    // A negative time-to-live counts as 0, so such a room expires at the first check that finds
    // nobody active.
    return ActiveCount() == 0 && nowMs - _emptySinceMs >= std::max(_options.EmptyRoomTtl, 0);
}

bool RelayServerRoom::SetMasterClient(std::int32_t actor) {
    const RelayServerMember* member = Member(actor);
    if (member == nullptr || member->inactive)
        return false;
    _master = actor;
    return true;
}

std::optional<std::int32_t> RelayServerRoom::SettleMaster() {
    const RelayServerMember* master = Member(_master);
    if (master != nullptr && !master->inactive)
        return std::nullopt;
    // Actor numbers start at 1, so 0 can stand for nobody found. If 2 was master and went inactive
    // while 3 and 5 are active, 3 takes over. With nobody active, the old number stays.
    std::int32_t next = 0;
    for (const RelayServerMember& member : _members)
        if (!member.inactive && (next == 0 || member.actor < next))
            next = member.actor;
    if (next == 0 || next == _master)
        return std::nullopt;
    _master = next;
    return next;
}

engine::RelayPlayer RelayServerRoom::Player(const RelayServerMember& member) const {
    engine::RelayPlayer player;
    player.ActorNumber = member.actor;
    player.UserId = member.userId;
    player.IsInactive = member.inactive;
    player.CustomProperties = member.properties;
    return player;
}

void RelayServerRoom::NoteEmpty(std::int64_t nowMs) {
    if (ActiveCount() == 0)
        _emptySinceMs = nowMs;
}

} // namespace Zarn::Services
