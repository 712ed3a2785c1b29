/*
 * Turns logins, logouts, group moves and reported battles into one state number per player, and
 * pushes it to that player's followers when it differs from the last one sent. Login, logout and a
 * client's report change the map of online players first and then call Announce, which works the
 * state out afresh, so that order matters. Follow and Get share StatesOf, which checks the id
 * list, drops ids outside the asker's circle and fills the reply; Follow then keeps the remaining
 * ids for later pushes.
 */
#include "services/realtime/presence_board.h"

#include "engine/base/value_list.h"

#include <charconv>
#include <memory>

namespace Zarn::Services {

// Reads the digits after the last underscore, or the whole id when there is none: "web_42" and
// "42" both give 42. The entire tail must be a positive number that fits 32 bits, so "web_",
// "web_42x" and "web_-5" give nothing.
std::optional<std::int32_t> PresenceBoard::PlayerIdOf(const std::string& clientId) {
    const auto cut = clientId.rfind('_');
    const std::string_view tail = std::string_view(clientId).substr(cut == std::string::npos ? 0 : cut + 1);
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(tail.data(), tail.data() + tail.size(), id);
    if (error != std::errc() || end != tail.data() + tail.size() || id <= 0)
        return std::nullopt;
    return id;
}

std::optional<std::string> PresenceBoard::ClientOf(std::int32_t playerId) const {
    const auto found = _online.find(playerId);
    return found == _online.end() ? std::nullopt : std::optional<std::string>(found->second.clientId);
}

std::int32_t PresenceBoard::StateOf(std::int32_t playerId) const {
    auto found = _online.find(playerId);
    if (found == _online.end())
        return 0;
    // A reported battle outranks the group. A report of 1 or 2 is not consulted: the group lookup
    // decides, so a client that reported 2 but is in no group reads as 1.
    if (found->second.reported == 3)
        return 3;
    return _inGroup(found->second.clientId) ? 2 : 1;
}

void PresenceBoard::Announce(std::int32_t playerId) {
    const std::int32_t state = StateOf(playerId);
    auto last = _lastSent.find(playerId);
    // A group change during a battle leaves the state at 3 and ends here, so followers get no
    // repeated push.
    if (last != _lastSent.end() && last->second == state)
        return;
    _lastSent[playerId] = state;
    for (const auto& [follower, ids] : _follows) {
        if (!ids.contains(playerId))
            continue;
        engine::ValueDict push;
        push.Set("cmd", "OSC");
        push.Set("p", playerId);
        push.Set("s", state);
        _push(follower, std::move(push));
    }
}

void PresenceBoard::LoggedIn(const std::string& clientId) {
    const auto id = PlayerIdOf(clientId);
    if (!id)
        return;
    _online[*id] = Online{clientId, 1};
    Announce(*id);
}

void PresenceBoard::LoggedOut(const std::string& clientId) {
    // Follows belong to the client id, so they go even when the player stays online through
    // another client.
    _follows.erase(clientId);
    const auto id = PlayerIdOf(clientId);
    auto found = id ? _online.find(*id) : _online.end();
    // A newer login of the same player keeps it online.
    if (found == _online.end() || found->second.clientId != clientId)
        return;
    _online.erase(found);
    Announce(*id);
}

void PresenceBoard::Refresh(const std::string& clientId) {
    if (const auto id = PlayerIdOf(clientId); id && _online.contains(*id))
        Announce(*id);
}

bool PresenceBoard::StatesOf(const std::string& clientId, const engine::Value* ids, engine::ValueDict& reply,
                             std::set<std::int32_t>* into) const {
    const auto list = ids ? ids->AsList() : nullptr;
    if (list == nullptr || list->Count() > kMaxIds)
        return false;
    std::set<std::int32_t> wanted;
    for (const engine::Value& item : *list) {
        const auto id = item.IsInteger() ? item.TryToInt32() : std::nullopt;
        if (!id)
            return false;
        wanted.insert(*id);
    }
    // Whoever the asker may not follow is left out, as the offline are.
    const std::set<std::int32_t> circle = _circle ? _circle(clientId) : std::set<std::int32_t>();
    std::erase_if(wanted, [&](std::int32_t id) { return !circle.contains(id); });
    engine::ValueDict states;
    // Offline players are missing from the map but stay in `wanted`, so a follower still hears of
    // their login.
    for (std::int32_t id : wanted)
        if (const std::int32_t state = StateOf(id); state > 0)
            states.Set(std::to_string(id), state);
    reply.Set("state", engine::Value(std::make_shared<engine::ValueDict>(std::move(states))));
    if (into != nullptr)
        into->insert(wanted.begin(), wanted.end());
    return true;
}

bool PresenceBoard::Follow(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply) {
    const engine::Value* append = args.Find("append");
    std::set<std::int32_t> ids;
    if (!StatesOf(clientId, args.Find("fid"), reply, &ids))
        return false;
    auto& follows = _follows[clientId];
    // Without a true `append` the new ids replace the old. StatesOf has already held them to 512,
    // so the limit below can refuse only an append: 500 followed plus 20 named makes 520.
    if (append == nullptr || !append->Is<bool>() || !append->Get<bool>())
        follows.clear();
    if (follows.size() + ids.size() > kMaxIds)
        return false;
    follows.insert(ids.begin(), ids.end());
    return true;
}

bool PresenceBoard::Get(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply) const {
    return StatesOf(clientId, args.Find("pid"), reply, nullptr);
}

bool PresenceBoard::Update(const std::string& clientId, const engine::ValueDict& args) {
    const engine::Value* state = args.Find("state");
    const auto value = state && state->IsInteger() ? state->TryToInt32() : std::nullopt;
    const auto id = PlayerIdOf(clientId);
    if (!value || *value < 1 || *value > 3 || !id || !_online.contains(*id))
        return false;
    // Stays until the next report, or until a login sets it back to 1.
    _online[*id].reported = *value;
    Announce(*id);
    return true;
}

} // namespace Zarn::Services
