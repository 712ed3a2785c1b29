#pragma once

#include <optional>
#include <string>

namespace Zarn {

/// The game server's note of the official account a game account was bound to ("BindAccount"),
/// which the settings read back. A guest who binds on the login scene's pages has no player on
/// the game server yet, so the note waits for the game login instead of being refused.
class BindAccountNote {
public:
    /// Sends the note, or, on the login scene, keeps it for `SendPending`.
    static void Send(bool phone, const std::string& name);
    /// After the game login: sends the note kept for it, once, when that game account is the one
    /// that was bound.
    static void SendPending();
    static bool Pending() { return _pending.has_value(); }

private:
    struct Note {
        bool phone = false;
        std::string name;
        std::string userId;
    };
    static void Request(const Note& note);

    static inline std::optional<Note> _pending;
};

} // namespace Zarn
