#pragma once

#include "services/core/server_clock.h"
#include "services/store/server_database.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn::Services {

/// An official account: a phone number or an e-mail address with a password.
struct OfficialAccount {
    std::int64_t id = 0;
    std::string kind; // "phone" or "email"
    std::string name;
    std::string passwordHash;
    bool verified = false;
    std::string userId; // empty while the account is bound to no game account
    std::optional<std::int64_t> deleteAt;
};

/// The account tables: official accounts, external and guest logins, sessions and one-time codes.
/// The account service and the game server's login share it; it holds no transaction of its own.
class AccountStore {
public:
    static constexpr std::int64_t kSessionSeconds = 30LL * 24 * 3600;
    static constexpr std::int64_t kCodeSeconds = 10 * 60;
    static constexpr std::int64_t kMailLinkSeconds = 24 * 3600;
    static constexpr std::int64_t kDeletionGraceSeconds = 7LL * 24 * 3600;
    static constexpr int kCodeAttempts = 5;

    AccountStore(ServerDatabase& db, const ServerClock& clock) : _db(db), _clock(clock) {}

    static std::string NewUserId();

    std::optional<OfficialAccount> FindAccount(const std::string& kind, const std::string& name);
    std::optional<OfficialAccount> FindAccountById(std::int64_t id);
    std::optional<OfficialAccount> FindAccountByUserId(const std::string& userId);
    std::int64_t CreateAccount(const std::string& kind, const std::string& name, const std::string& password,
                               bool verified, const std::string& userId);
    void SetUserId(std::int64_t accountId, const std::string& userId);
    void SetPassword(std::int64_t accountId, const std::string& password);
    void SetVerified(std::int64_t accountId);
    void SetAccountDeletion(std::int64_t accountId, std::optional<std::int64_t> deleteAt);
    void DeleteAccount(std::int64_t accountId);

    /// The user id of an external or guest login, or nothing.
    struct ExternalLogin {
        std::string userId;
        std::optional<std::int64_t> deleteAt;
    };
    std::optional<ExternalLogin> FindExternal(const std::string& provider, const std::string& accountId);
    /// Makes or replaces the login of an external account.
    void CreateExternal(const std::string& provider, const std::string& accountId, const std::string& userId);
    void SetExternalDeletion(const std::string& provider, const std::string& accountId,
                             std::optional<std::int64_t> deleteAt);
    void DeleteExternal(const std::string& provider, const std::string& accountId);

    /// Whether the account service issued this user id to a login that still exists.
    bool KnowsUserId(const std::string& userId);

    /// A new session token; only its hash is stored.
    std::string CreateSession(std::int64_t accountId);
    /// The account of a live session, whose expiry moves on by a full term.
    std::optional<std::int64_t> UseSession(const std::string& token);
    void DropSessions(std::int64_t accountId);

    /// A new code for a purpose and target (a phone number or an address); the previous one goes.
    std::string CreateCode(const std::string& purpose, const std::string& target, int digits, std::int64_t seconds);
    enum class CodeCheck { Ok, Invalid, Expired, TooManyAttempts };
    /// Checks and, when right, consumes the code of a target.
    CodeCheck UseCode(const std::string& purpose, const std::string& target, const std::string& code);
    /// Finds the one target whose live code of this purpose is `code`, and consumes it. For the
    /// long random tokens of mail links only, which cannot be guessed: a short code is checked
    /// against the target it was sent to, with `UseCode`.
    std::optional<std::string> UseCodeAnyTarget(const std::string& purpose, const std::string& code);

    std::int64_t Now() const { return _clock.NowSeconds(); }

private:
    std::optional<OfficialAccount> ReadAccount(engine::Statement& statement);

    ServerDatabase& _db;
    const ServerClock& _clock;
};

} // namespace Zarn::Services
