#pragma once

namespace Zarn {

/// Once a run of the game, asks whether a guest of a phone store build has the store's game
/// account signed in under another account than the one this profile knows, and then offers to
/// bind or switch (the account-binding check). A desktop build has no such account: it logs and
/// does nothing.
class SocialAccountChecker {
public:
    static void CheckAccount();
    /// Whether the check ran in this run.
    static bool IsChecked() { return _isChecked; }
    /// Forgets that it ran, for a new run in the tests.
    static void Reset() { _isChecked = false; }

private:
    static void Check();

    static inline bool _isChecked = false;
};

} // namespace Zarn
