#include "game/startup/login/bind_account_note.h"

#include "engine/base/value.h"
#include "game/net/account/identifys.h"
#include "game/net/client.h"
#include "game/startup/scenes/level1.h"

#include <utility>

namespace Zarn {

void BindAccountNote::Send(bool phone, const std::string& name) {
    const Note note{phone, name, Identifys::UserId().value_or(std::string())};
    // The login scene binds before the game login, which comes after the server choice.
    if (Level1::Exist()) {
        _pending = note;
        return;
    }
    _pending.reset();
    Request(note);
}

void BindAccountNote::SendPending() {
    const std::optional<Note> note = std::exchange(_pending, std::nullopt);
    if (note && note->userId == Identifys::UserId().value_or(std::string()))
        Request(*note);
}

void BindAccountNote::Request(const Note& note) {
    // The note only serves the settings; its answer changes nothing here.
    AsyncRPCExtensions::OnRequestCompleted(
        Client::Request("BindAccount", {engine::Value(note.phone ? 1 : 0), engine::Value(note.name)}), {});
}

} // namespace Zarn
