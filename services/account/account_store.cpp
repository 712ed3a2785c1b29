/*
 * Keeps logins in the database: official accounts, external logins, sessions and one-time codes.
 * External account ids, session tokens and codes are hashed before they reach a query, so a lookup
 * hashes the caller's value again and matches on the hash. The raw token or code exists only in
 * the return value of the method that made it and cannot be read back later. Expiry is stored as
 * an absolute time in the server clock's seconds and is judged when a row is used.
 */
#include "services/account/account_store.h"

#include "services/core/crypto.h"

namespace Zarn::Services {
namespace {

constexpr std::size_t kUserIdBytes = 16;
constexpr std::size_t kSessionBytes = 32;
// ReadAccount takes these columns by position, so their order must match its indexes 0 to 6. The
// space at the end separates the table name from the WHERE that each finder appends.
constexpr const char* kAccountColumns =
    "SELECT account_id, kind, name, password_hash, verified, user_id, delete_at FROM accounts ";

// Lets a caller clear a stored time by passing nothing. A value of 0 is still written as a number.
engine::SqlValue OptionalInt(std::optional<std::int64_t> value) {
    return value ? engine::SqlValue(*value) : engine::SqlValue();
}

// Writes an empty string as no value, which ReadAccount turns back into an empty string. Stored as
// text, the empty id of an unbound account would match a search for an empty user id.
engine::SqlValue OptionalText(const std::string& value) {
    return value.empty() ? engine::SqlValue() : engine::SqlValue(value);
}

} // namespace

std::string AccountStore::NewUserId() {
    return Crypto::RandomHex(kUserIdBytes);
}

// Expects a statement that has not been stepped yet and reads its first row only; no row gives
// nullopt.
std::optional<OfficialAccount> AccountStore::ReadAccount(engine::Statement& statement) {
    if (!statement.Step())
        return std::nullopt;
    OfficialAccount account;
    account.id = statement.ColumnInt64(0);
    account.kind = statement.ColumnText(1);
    account.name = statement.ColumnText(2);
    account.passwordHash = statement.ColumnText(3);
    account.verified = statement.ColumnInt64(4) != 0;
    account.userId = statement.ColumnIsNull(5) ? std::string() : statement.ColumnText(5);
    // A NULL leaves deleteAt unset, so "no deletion planned" stays distinct from a time of 0.
    if (!statement.ColumnIsNull(6))
        account.deleteAt = statement.ColumnInt64(6);
    return account;
}

std::optional<OfficialAccount> AccountStore::FindAccount(const std::string& kind, const std::string& name) {
    auto statement = _db.Query(std::string(kAccountColumns) + "WHERE kind = ?1 AND name = ?2", {kind, name});
    return ReadAccount(statement);
}

std::optional<OfficialAccount> AccountStore::FindAccountById(std::int64_t id) {
    auto statement = _db.Query(std::string(kAccountColumns) + "WHERE account_id = ?1", {id});
    return ReadAccount(statement);
}

std::optional<OfficialAccount> AccountStore::FindAccountByUserId(const std::string& userId) {
    auto statement = _db.Query(std::string(kAccountColumns) + "WHERE user_id = ?1", {userId});
    return ReadAccount(statement);
}

std::int64_t AccountStore::CreateAccount(const std::string& kind, const std::string& name, const std::string& password,
                                         bool verified, const std::string& userId) {
    _db.Execute(
        "INSERT INTO accounts (kind, name, password_hash, verified, user_id, created_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
        {kind, name, Crypto::HashPassword(password), std::int64_t{verified ? 1 : 0}, OptionalText(userId), Now()});
    // SQLite reports the latest insert of the connection, so no other insert may come between the
    // statement above and this call.
    return _db.Db().LastInsertRowId();
}

void AccountStore::SetUserId(std::int64_t accountId, const std::string& userId) {
    _db.Execute("UPDATE accounts SET user_id = ?1 WHERE account_id = ?2", {userId, accountId});
}

void AccountStore::SetPassword(std::int64_t accountId, const std::string& password) {
    _db.Execute("UPDATE accounts SET password_hash = ?1 WHERE account_id = ?2",
                {Crypto::HashPassword(password), accountId});
}

void AccountStore::SetVerified(std::int64_t accountId) {
    _db.Execute("UPDATE accounts SET verified = 1 WHERE account_id = ?1", {accountId});
}

// Only records the time, or clears it when given nullopt; the row stays and the finders still
// return it after that time.
void AccountStore::SetAccountDeletion(std::int64_t accountId, std::optional<std::int64_t> deleteAt) {
    _db.Execute("UPDATE accounts SET delete_at = ?1 WHERE account_id = ?2", {OptionalInt(deleteAt), accountId});
}

void AccountStore::DeleteAccount(std::int64_t accountId) {
    // Sessions go first: if the second statement fails, an account without sessions remains rather
    // than sessions that point to no account.
    _db.Execute("DELETE FROM sessions WHERE account_id = ?1", {accountId});
    _db.Execute("DELETE FROM accounts WHERE account_id = ?1", {accountId});
}

std::optional<AccountStore::ExternalLogin> AccountStore::FindExternal(const std::string& provider,
                                                                      const std::string& accountId) {
    auto statement =
        _db.Query("SELECT user_id, delete_at FROM external_logins WHERE provider = ?1 AND account_hash = ?2",
                  {provider, Crypto::Sha256Hex(accountId)});
    if (!statement.Step())
        return std::nullopt;
    ExternalLogin login{statement.ColumnText(0), std::nullopt};
    if (!statement.ColumnIsNull(1))
        login.deleteAt = statement.ColumnInt64(1);
    return login;
}

void AccountStore::CreateExternal(const std::string& provider, const std::string& accountId,
                                  const std::string& userId) {
    // REPLACE deletes a clashing row and inserts a new one instead of updating it. Columns not
    // listed here, such as delete_at, therefore return to their default, and created_at starts
    // again.
    _db.Execute("INSERT OR REPLACE INTO external_logins (provider, account_hash, user_id, created_at) "
                "VALUES (?1, ?2, ?3, ?4)",
                {provider, Crypto::Sha256Hex(accountId), userId, Now()});
}

void AccountStore::SetExternalDeletion(const std::string& provider, const std::string& accountId,
                                       std::optional<std::int64_t> deleteAt) {
    _db.Execute("UPDATE external_logins SET delete_at = ?1 WHERE provider = ?2 AND account_hash = ?3",
                {OptionalInt(deleteAt), provider, Crypto::Sha256Hex(accountId)});
}

void AccountStore::DeleteExternal(const std::string& provider, const std::string& accountId) {
    _db.Execute("DELETE FROM external_logins WHERE provider = ?1 AND account_hash = ?2",
                {provider, Crypto::Sha256Hex(accountId)});
}

bool AccountStore::KnowsUserId(const std::string& userId) {
    // Both halves share the one bound ?1, and LIMIT 1 applies to the whole union, so a single
    // match in either table is enough.
    return _db
        .Scalar("SELECT 1 FROM accounts WHERE user_id = ?1 UNION ALL "
                "SELECT 1 FROM external_logins WHERE user_id = ?1 LIMIT 1",
                {userId})
        .has_value();
}

std::string AccountStore::CreateSession(std::int64_t accountId) {
    const std::string token = Crypto::RandomHex(kSessionBytes);
    _db.Execute("INSERT INTO sessions (token_hash, account_id, expires_at) VALUES (?1, ?2, ?3)",
                {Crypto::Sha256Hex(token), accountId, Now() + kSessionSeconds});
    return token;
}

std::optional<std::int64_t> AccountStore::UseSession(const std::string& token) {
    const std::string hash = Crypto::Sha256Hex(token);
    auto statement = _db.Query("SELECT account_id, expires_at FROM sessions WHERE token_hash = ?1", {hash});
    if (!statement.Step())
        return std::nullopt;
    const std::int64_t accountId = statement.ColumnInt64(0);
    const std::int64_t expiresAt = statement.ColumnInt64(1);
    // Lets go of the SELECT before the same table is written below. The columns must be copied out
    // first, as they cannot be read from the statement after this.
    statement = engine::Statement();
    // The expiry second itself no longer counts: a session with expires_at 1000 works at 999 and
    // is deleted when used at 1000.
    if (expiresAt <= Now()) {
        _db.Execute("DELETE FROM sessions WHERE token_hash = ?1", {hash});
        return std::nullopt;
    }
    // The new term counts from now and is not added to the old expiry, so frequent use never
    // builds up more than kSessionSeconds.
    _db.Execute("UPDATE sessions SET expires_at = ?1 WHERE token_hash = ?2", {Now() + kSessionSeconds, hash});
    return accountId;
}

void AccountStore::DropSessions(std::int64_t accountId) {
    _db.Execute("DELETE FROM sessions WHERE account_id = ?1", {accountId});
}

std::string AccountStore::CreateCode(const std::string& purpose, const std::string& target, int digits,
                                     std::int64_t seconds) {
    std::string code;
    // A code that is only looked up by its value must not equal another live one of its purpose.
    do {
        // A positive digit count gives a numeric code; zero or less gives a hex token. The
        // target's own row is left out of the clash test because the insert below replaces it, and
        // expired rows are left out because no check accepts them.
        code = digits > 0 ? Crypto::RandomDigits(digits) : Crypto::RandomHex(16);
    } while (
        _db.Scalar("SELECT 1 FROM codes WHERE purpose = ?1 AND code_hash = ?2 AND target <> ?3 AND expires_at > ?4",
                   {purpose, Crypto::Sha256Hex(code), target, Now()}));
    // Replacing the target's row ends its earlier code at once and sets its attempts back to 0.
    _db.Execute("INSERT OR REPLACE INTO codes (purpose, target, code_hash, expires_at, attempts) "
                "VALUES (?1, ?2, ?3, ?4, 0)",
                {purpose, target, Crypto::Sha256Hex(code), Now() + seconds});
    return code;
}

AccountStore::CodeCheck AccountStore::UseCode(const std::string& purpose, const std::string& target,
                                              const std::string& code) {
    auto statement = _db.Query("SELECT code_hash, expires_at, attempts FROM codes WHERE purpose = ?1 AND target = ?2",
                               {purpose, target});
    if (!statement.Step())
        return CodeCheck::Invalid;
    const std::string hash = statement.ColumnText(0);
    const std::int64_t expiresAt = statement.ColumnInt64(1);
    const std::int64_t attempts = statement.ColumnInt64(2);
    statement = engine::Statement();
    // Expiry and attempts are judged before the code is compared, so even the right code is
    // refused once either limit is reached. With kCodeAttempts at 5, five misses raise attempts
    // from 0 to 5, and the sixth call returns TooManyAttempts without comparing or counting.
    if (expiresAt <= Now())
        return CodeCheck::Expired;
    if (attempts >= kCodeAttempts)
        return CodeCheck::TooManyAttempts;
    if (!Crypto::SameSecret(hash, Crypto::Sha256Hex(code))) {
        _db.Execute("UPDATE codes SET attempts = attempts + 1 WHERE purpose = ?1 AND target = ?2", {purpose, target});
        return CodeCheck::Invalid;
    }
    // Removing the row makes the code work once: a second call with it finds nothing and returns
    // Invalid.
    _db.Execute("DELETE FROM codes WHERE purpose = ?1 AND target = ?2", {purpose, target});
    return CodeCheck::Ok;
}

std::optional<std::string> AccountStore::UseCodeAnyTarget(const std::string& purpose, const std::string& code) {
    // A wrong code matches no row, so no miss can be counted here; the attempts condition only
    // honours misses that UseCode recorded on the row.
    auto target = _db.Text("SELECT target FROM codes WHERE purpose = ?1 AND code_hash = ?2 AND expires_at > ?3 "
                           "AND attempts < ?4",
                           {purpose, Crypto::Sha256Hex(code), Now(), std::int64_t{kCodeAttempts}});
    if (target)
        _db.Execute("DELETE FROM codes WHERE purpose = ?1 AND target = ?2", {purpose, *target});
    return target;
}

} // namespace Zarn::Services
