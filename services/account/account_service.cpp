/*
 * Answers the account requests under "/user/": it logs players in, signs them up, sends codes and
 * links, and binds or unregisters accounts. `Handle` finds the operation for a POST in one table,
 * opens a transaction and passes the parsed body and a reply that already says success. An
 * operation adds its fields to that reply or calls `Refuse`, whose exception `Handle` turns into a
 * code and a message. The two links in mail take another way: a GET, a transaction of their own
 * and a plain text page. Codes for phone numbers go through `UseCode`, which counts wrong guesses
 * by number and by the address that `Handle` stored for the current request.
 */
#include "services/account/account_service.h"

#include "services/core/crypto.h"
#include "services/core/outbox.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/storage/transaction.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

namespace Zarn::Services {
namespace {

// Both password limits count bytes, so a letter that takes two bytes in UTF-8 counts twice.
constexpr std::size_t kMinPassword = 6;
constexpr std::size_t kMaxPassword = 64;
// The upper limit for every text that `Field` reads, in bytes and before any trimming.
constexpr std::size_t kMaxField = 256;
constexpr int kSmsDigits = 6;
// A user id longer than a real one tells the client that the account's deletion is pending.
constexpr const char* kPendingDeletionSuffix = "-unregistering";
// The links in mail, opened in a browser.
constexpr std::string_view kConfirmEmailPath = "/user/confirmemail";
constexpr std::string_view kConfirmResetPath = "/user/confirmreset";

/// A refused operation: its code and the message the client falls back on.
struct Refusal {
    AccountCode code;
    std::string message;
};

// Only the try block in `Handle` catches this, so it may be called from the operations but not
// from `ConfirmEmail` or `ConfirmReset`, which run outside that block. As it never returns,
// callers can use what they checked on the next line without an else.
[[noreturn]] void Refuse(AccountCode code, std::string message) {
    throw Refusal{code, std::move(message)};
}

// Text of nothing but white space gives an empty string. For "  ab " the first kept position is 2
// and the last is 3, so the length is 3 - 2 + 1 = 2.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Reads a required text: a missing, non-text, empty or overlong value is refused. The text is
// returned untrimmed, so a single space passes here, and a caller that trims must expect an empty
// result.
std::string Field(const engine::ValueDict& body, const char* name) {
    const engine::Value* value = body.Find(name);
    if (value == nullptr || !value->Is<std::string>())
        Refuse(AccountCode::BadRequest, std::string("missing field ") + name);
    std::string text = value->Get<std::string>();
    if (text.empty() || text.size() > kMaxField)
        Refuse(AccountCode::BadRequest, std::string("bad field ") + name);
    return text;
}

// An optional switch: a missing value, or one of another type such as the text "true", counts as
// false and is not refused.
bool Flag(const engine::ValueDict& body, const char* name) {
    const engine::Value* value = body.Find(name);
    return value != nullptr && value->Is<bool>() && value->Get<bool>();
}

// The result is the name the account is stored under. A leading plus is kept, so the same digits
// with and without it are two different names.
std::string Phone(const engine::ValueDict& body) {
    std::string phone = Trim(Field(body, "phoneNumber"));
    // The test for an empty string must come before `front()`, since a field of blanks is empty
    // once trimmed.
    const bool plus = !phone.empty() && phone.front() == '+';
    const bool digits =
        std::all_of(phone.begin() + (plus ? 1 : 0), phone.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    // The length includes the plus: "+1234" has 5 characters and passes, "1234" has 4 and is
    // refused. A lone "+" passes the digit test, having no digits to fail it, and is stopped here.
    if (!digits || phone.size() < 5 || phone.size() > 20)
        Refuse(AccountCode::BadRequest, "bad phone number");
    return phone;
}

std::string Email(const engine::ValueDict& body) {
    std::string email = Trim(Field(body, "email"));
    std::transform(email.begin(), email.end(), email.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto at = email.find('@');
    const bool shaped = at != std::string::npos && at > 0 && email.find('@', at + 1) == std::string::npos &&
                        email.find('.', at) != std::string::npos && email.back() != '.';
    // Trimming removed only the blanks at the ends; this refuses spaces and control characters
    // inside the address.
    const bool clean = std::none_of(email.begin(), email.end(), [](unsigned char c) { return c <= ' '; });
    if (!shaped || !clean)
        Refuse(AccountCode::BadRequest, "bad e-mail address");
    return email;
}

// For new passwords only. The logins read theirs with `Field`, so one of the wrong length gets the
// same answer there as any other wrong password. Blanks are not trimmed and count as part of the
// password.
std::string Password(const engine::ValueDict& body, const char* name) {
    std::string password = Field(body, name);
    if (password.size() < kMinPassword || password.size() > kMaxPassword)
        Refuse(AccountCode::BadRequest, "the password must have 6 to 64 characters");
    return password;
}

// Returns only when the code was right; the other results leave through `Refuse`, so the line
// after a call can rely on the code.
void CheckCode(AccountStore::CodeCheck check) {
    switch (check) {
    case AccountStore::CodeCheck::Ok:
        return;
    case AccountStore::CodeCheck::Expired:
        Refuse(AccountCode::CodeExpired, "the code has expired");
    case AccountStore::CodeCheck::TooManyAttempts:
        Refuse(AccountCode::TooManyAttempts, "too many attempts; ask for a new code");
    case AccountStore::CodeCheck::Invalid:
        break;
    }
    Refuse(AccountCode::CodeInvalid, "the code is wrong");
}

// The reply for a person in a browser, as plain text instead of the JSON that the client reads.
HttpReply Page(int status, const std::string& text) {
    HttpReply reply;
    reply.status = status;
    reply.contentType = "text/plain; charset=utf-8";
    reply.body = text + "\n";
    return reply;
}

} // namespace

// `Handle` and `Paths` both read this table, so a new operation needs just its row here. Paths are
// compared exactly, upper and lower case included, so the spellings, "bindingacount" among them,
// are part of the protocol with the client.
const AccountService::Entry AccountService::kOperations[] = {
    {"/user/login", &AccountService::Login},
    {"/user/loginemail", &AccountService::LoginEmail},
    {"/user/loginwithsession", &AccountService::LoginWithSession},
    {"/user/oneKeyloginwithtoken", &AccountService::OneKeyLogin},
    {"/user/thirdpartlogin", &AccountService::ThirdPartLogin},
    {"/user/requestSmsCode", &AccountService::RequestSmsCode},
    {"/user/signup", &AccountService::SignUp},
    {"/user/signuptobinding", &AccountService::SignUpToBinding},
    {"/user/signupemail", &AccountService::SignUpEmail},
    {"/user/verifyemail", &AccountService::VerifyEmail},
    {"/user/loginemailtobinding", &AccountService::LoginEmailToBinding},
    {"/user/forgotpassword", &AccountService::ForgotPassword},
    {"/user/resetpassword", &AccountService::ResetPassword},
    {"/user/resetpasswordwithemail", &AccountService::ResetPasswordEmail},
    {"/user/bindingacount", &AccountService::BindingAccount},
    {"/user/bindingacountemail", &AccountService::BindingAccountEmail},
    {"/user/bindingacountwithsession", &AccountService::BindingAccountWithSession},
    {"/user/unregisterofficialaccount", &AccountService::UnregisterOfficialAccount},
    {"/user/unregisterthirdpartaccount", &AccountService::UnregisterThirdPartAccount},
};

std::vector<std::string> AccountService::Paths() {
    std::vector<std::string> paths;
    for (const Entry& entry : kOperations)
        paths.emplace_back(entry.path);
    // The two mail links are not in the table, because they are answered to GET and have another
    // signature.
    paths.emplace_back(kConfirmEmailPath);
    paths.emplace_back(kConfirmResetPath);
    return paths;
}

// The database and the account store are kept as references, so the server must have them ready
// before this runs and must outlive the service.
AccountService::AccountService(ServerContext& server)
    : _server(server), _db(server.Database()), _store(server.Accounts()),
      _phoneMisses(kPhoneMissesPerHour, kMissWindowSeconds), _addressMisses(kAddressMissesPerHour, kMissWindowSeconds) {
}

// A refusal is not an HTTP error: the status keeps its default and the client reads "code" in the
// body. Only an unknown path or a wrong method sets 404. An exception other than `Refusal` leaves
// this method without reaching a `Commit`.
HttpReply AccountService::Handle(const HttpRequest& request) {
    // The links in mail are opened in a browser.
    if (request.method == "GET" && request.path == kConfirmEmailPath)
        return ConfirmEmail(request);
    if (request.method == "GET" && request.path == kConfirmResetPath)
        return ConfirmReset(request);

    const Entry* entry = nullptr;
    for (const Entry& candidate : kOperations) {
        if (request.path == candidate.path)
            entry = &candidate;
    }
    HttpReply http;
    // The method counts too: a GET of "/user/login" ends here, as does a POST to one of the mail
    // links.
    if (entry == nullptr || request.method != "POST") {
        http.status = 404;
        http.body = R"({"code":404,"msg":"no such operation"})";
        return http;
    }
    // Must be set before the operation runs, since `UseCode` counts wrong codes against it.
    _peer = request.peer;
    auto reply = std::make_shared<engine::ValueDict>();
    // Success is the starting value, so operations with nothing to return can leave the reply
    // alone.
    reply->Set("code", 0);
    const auto parsed = engine::Json::TryParse(request.body);
    const auto body = parsed ? parsed->AsDict() : nullptr;
    // Opened outside the try block so that the catch can still commit it.
    engine::Transaction transaction(_db.Db());
    try {
        if (!body)
            Refuse(AccountCode::BadRequest, "the body is not a JSON object");
        (this->*entry->operation)(*body, *reply);
        transaction.Commit();
    } catch (const Refusal& refusal) {
        // What a refusal wrote (a counted attempt at a code) stays.
        transaction.Commit();
        // Drops whatever the operation had set before it refused, so a refusal carries only the
        // code and the message.
        reply->Clear();
        reply->Set("code", static_cast<std::int32_t>(refusal.code));
        reply->Set("msg", refusal.message);
    }
    // Logs the path and the resulting code but not the body, which can hold passwords, codes and
    // sessions.
    engine::Log::Info("account: " + request.path + " -> " + reply->At("code").ToString());
    http.body = engine::Json::Write(engine::Value(reply));
    return http;
}

// The account is a copy, changed in step with the store so that the reply shows the new state.
// Callers must already have turned away an account whose deletion time has passed; a deletion
// still pending here is in its grace period.
void AccountService::OfficialLoggedIn(OfficialAccount account, bool revoke, Reply& reply) {
    if (account.deleteAt && revoke) {
        _store.SetAccountDeletion(account.id, std::nullopt);
        account.deleteAt.reset();
    }
    // The first login of an account made by e-mail, or made for binding and never bound, gives it
    // its game account.
    if (account.userId.empty()) {
        account.userId = AccountStore::NewUserId();
        _store.SetUserId(account.id, account.userId);
    }
    // The suffix exists only in the reply, never in the store: for the user id "u1" the client
    // gets "u1-unregistering" while the deletion is pending. The login succeeds all the same and
    // gets a session.
    reply.Set("userId", account.deleteAt ? account.userId + kPendingDeletionSuffix : account.userId);
    reply.Set("session", _store.CreateSession(account.id));
    reply.Set("username", account.name);
}

// The result always holds an account, since every failure refuses; callers use it without a test.
std::optional<OfficialAccount> AccountService::CheckPassword(const std::string& kind, const std::string& name,
                                                             const std::string& password, Reply&) {
    auto account = _store.FindAccount(kind, name);
    // Accounts past their grace period are removed here, at the next attempt to use them. With a
    // deletion time of 1000, a login at 999 still finds the account and one at 1000 deletes it.
    // The attempt is then refused, and the deletion lasts because `Handle` commits after a refusal
    // too.
    if (account && account->deleteAt && *account->deleteAt <= _store.Now()) {
        _store.DeleteAccount(account->id);
        account.reset();
    }
    // One answer for an unknown account and a wrong password, so that neither is given away.
    if (!account || !Crypto::CheckPassword(password, account->passwordHash))
        Refuse(AccountCode::WrongAccountOrPassword, "wrong account or password");
    // Tested after the password, so only someone who knows the password learns that the address is
    // unverified. Phone accounts are created verified and always pass.
    if (!account->verified)
        Refuse(AccountCode::EmailNotVerified, "the e-mail address is not verified yet");
    return account;
}

// The kind and the name together find the account; the kinds are the "phone" and "email" that the
// sign-ups store.
void AccountService::PasswordLogin(const std::string& kind, const std::string& name, const Body& body, Reply& reply) {
    auto account = CheckPassword(kind, name, Field(body, "password"), reply);
    OfficialLoggedIn(*account, Flag(body, "revokeUnregisterDirectly"), reply);
}

void AccountService::Login(const Body& body, Reply& reply) {
    PasswordLogin("phone", Phone(body), body, reply);
}

void AccountService::LoginEmail(const Body& body, Reply& reply) {
    PasswordLogin("email", Email(body), body, reply);
}

// Logs in without a password and answers with a newly created session. An account past its
// deletion time is refused like an expired session; removing it is left to `CheckPassword`.
void AccountService::LoginWithSession(const Body& body, Reply& reply) {
    const auto accountId = _store.UseSession(Field(body, "sessionToken"));
    auto account = accountId ? _store.FindAccountById(*accountId) : std::nullopt;
    if (!account || (account->deleteAt && *account->deleteAt <= _store.Now()))
        Refuse(AccountCode::SessionInvalid, "the session has expired; log in again");
    OfficialLoggedIn(*account, Flag(body, "revokeUnregisterDirectly"), reply);
}

// Its row in the table means a request gets a JSON refusal with a code the client can show, not
// the 404 of an unknown path.
void AccountService::OneKeyLogin(const Body&, Reply&) {
    // A one-key login asks the carrier for the phone number; there is no carrier here.
    Refuse(AccountCode::Unavailable, "one-key login is unavailable");
}

// A login here is the pair of provider and account id, and its first use creates it. The reply has
// only a user id, with no session or username.
void AccountService::ThirdPartLogin(const Body& body, Reply& reply) {
    const std::string accountId = Trim(Field(body, "accountId"));
    const std::string provider = Field(body, "thirdPart");
    // `Field` refuses an empty text but lets blanks through, which trimming has just made empty.
    if (accountId.empty())
        Refuse(AccountCode::BadRequest, "bad field accountId");
    auto login = _store.FindExternal(provider, accountId);
    // Once the grace period is over the old login is deleted and the code falls through to
    // creating one, so the same external account starts again with a new user id.
    if (login && login->deleteAt && *login->deleteAt <= _store.Now()) {
        _store.DeleteExternal(provider, accountId);
        login.reset();
    }
    if (!login) {
        login = AccountStore::ExternalLogin{AccountStore::NewUserId(), std::nullopt};
        _store.CreateExternal(provider, accountId, login->userId);
    }
    // Without the flag the deletion stays pending, and the user id goes out with the suffix.
    if (login->deleteAt && Flag(body, "revokeUnregisterDirectly")) {
        _store.SetExternalDeletion(provider, accountId, std::nullopt);
        login->deleteAt.reset();
    }
    reply.Set("userId", login->deleteAt ? login->userId + kPendingDeletionSuffix : login->userId);
}

// Does not ask whether the number has an account, since the code is for signing up. The purpose
// "sms" must match the one `SignUpPhone` checks; password resets use "reset".
void AccountService::RequestSmsCode(const Body& body, Reply&) {
    const std::string phone = Phone(body);
    const std::string code = _store.CreateCode("sms", phone, kSmsDigits, AccountStore::kCodeSeconds);
    _server.Mail().Send("sms", phone, "Your Cloudwing Arena code", code, "");
}

void AccountService::SignUpPhone(const Body& body, Reply& reply, bool toBinding) {
    const std::string phone = Phone(body);
    const std::string password = Password(body, "password");
    // Comes before the code, so a number already taken neither uses the code up nor counts as a
    // wrong guess.
    if (_store.FindAccount("phone", phone))
        Refuse(AccountCode::AccountExists, "an account with this phone number exists");
    CheckCode(UseCode("sms", phone, Field(body, "smsCode")));
    // An account made for binding gets its game account when it is bound.
    const std::string userId = toBinding ? std::string() : AccountStore::NewUserId();
    // Created as verified, because the code has just shown that the player receives messages at
    // this number.
    const std::int64_t id = _store.CreateAccount("phone", phone, password, true, userId);
    if (!userId.empty())
        reply.Set("userId", userId);
    // For an account made for binding this session comes without a user id;
    // `BindingAccountWithSession` accepts it to attach the player's game account.
    reply.Set("session", _store.CreateSession(id));
    reply.Set("username", phone);
}

void AccountService::SignUp(const Body& body, Reply& reply) {
    SignUpPhone(body, reply, false);
}

void AccountService::SignUpToBinding(const Body& body, Reply& reply) {
    SignUpPhone(body, reply, true);
}

// The mail has a link where the text messages have a code. The token goes into the link as it is,
// so it must need no escaping in a URL, and it is the only thing `ConfirmEmail` receives: the
// address is found from it.
void AccountService::SendVerification(const OfficialAccount& account) {
    const std::string token = _store.CreateCode("verify", account.name, 0, AccountStore::kMailLinkSeconds);
    _server.Mail().Send("mail", account.name, "Confirm your Cloudwing Arena address", "",
                        _server.HttpBase() + std::string(kConfirmEmailPath) + "?token=" + token);
}

// Gives no session: the account is unverified, and `CheckPassword` refuses it until the link has
// been opened.
void AccountService::SignUpEmail(const Body& body, Reply&) {
    const std::string email = Email(body);
    const std::string password = Password(body, "password");
    if (_store.FindAccount("email", email))
        Refuse(AccountCode::AccountExists, "an account with this address exists");
    // As with phone accounts made for binding: the game account comes at the first login, or with
    // the binding, so that a new address is free to bind to the guest who made it.
    _store.CreateAccount("email", email, password, false, std::string());
    // Read back because the mail needs the whole account; it was created just above in the same
    // transaction, so it is there.
    SendVerification(*_store.FindAccount("email", email));
}

// Sends the confirmation mail again; the verifying itself happens in `ConfirmEmail`. An address
// already verified gets a plain success and no mail.
void AccountService::VerifyEmail(const Body& body, Reply&) {
    const auto account = _store.FindAccount("email", Email(body));
    if (!account)
        Refuse(AccountCode::WrongAccountOrPassword, "no account has this address");
    if (!account->verified)
        SendVerification(*account);
}

// Unlike `LoginEmail`, this creates no user id for an account that has none, which would make the
// address useless for binding. It also leaves a pending deletion as it is.
void AccountService::LoginEmailToBinding(const Body& body, Reply& reply) {
    const std::string email = Email(body);
    const auto account = CheckPassword("email", email, Field(body, "password"), reply);
    // The caller compares the user id with its own to see whether the address is free to bind.
    if (!account->userId.empty())
        reply.Set("userId", account->userId);
    reply.Set("session", _store.CreateSession(account->id));
    reply.Set("username", email);
}

// The code is stored under "reset", the purpose `ResetPassword` checks.
void AccountService::ForgotPassword(const Body& body, Reply&) {
    const std::string phone = Phone(body);
    if (!_store.FindAccount("phone", phone))
        Refuse(AccountCode::WrongAccountOrPassword, "no account has this phone number");
    const std::string code = _store.CreateCode("reset", phone, kSmsDigits, AccountStore::kCodeSeconds);
    _server.Mail().Send("sms", phone, "Your Cloudwing Arena password reset code", code, "");
}

AccountStore::CodeCheck AccountService::UseCode(const std::string& purpose, const std::string& phone,
                                                const std::string& code) {
    // One reading of the clock serves both the test and the count, so they refer to the same
    // moment.
    const std::int64_t now = _store.Now();
    // While blocked, even the right code is refused: otherwise the guessing would go on.
    if (_phoneMisses.Blocked(phone, now) || _addressMisses.Blocked(_peer, now))
        return AccountStore::CodeCheck::TooManyAttempts;
    const AccountStore::CodeCheck check = _store.UseCode(purpose, phone, code);
    // Only a wrong code counts as a miss. An expired one does not, nor does a request refused
    // above while blocked, so repeating it adds nothing to the counts.
    if (check == AccountStore::CodeCheck::Invalid) {
        _phoneMisses.Miss(phone, now);
        _addressMisses.Miss(_peer, now);
    }
    return check;
}

void AccountService::ResetPassword(const Body& body, Reply&) {
    // The request names the phone number the code was sent to, so that a wrong code counts
    // against that number's attempts.
    const std::string phone = Phone(body);
    // The new password is checked before the code, so one that is too short does not cost the
    // player an attempt.
    const std::string password = Password(body, "newPassword");
    CheckCode(UseCode("reset", phone, Field(body, "smsCode")));
    const auto account = _store.FindAccount("phone", phone);
    if (!account)
        Refuse(AccountCode::WrongAccountOrPassword, "no account has this phone number");
    _store.SetPassword(account->id, password);
    // Ends the sessions opened under the old password. The reply has no new one, so the player
    // logs in again.
    _store.DropSessions(account->id);
}

// Changes nothing in the account yet: the old password works until the link is opened and
// `ConfirmReset` replaces it.
void AccountService::ResetPasswordEmail(const Body& body, Reply&) {
    const std::string email = Email(body);
    if (!_store.FindAccount("email", email))
        Refuse(AccountCode::WrongAccountOrPassword, "no account has this address");
    const std::string token = _store.CreateCode("mailreset", email, 0, AccountStore::kMailLinkSeconds);
    _server.Mail().Send("mail", email, "Reset your Cloudwing Arena password", "",
                        _server.HttpBase() + std::string(kConfirmResetPath) + "?token=" + token);
}

// Keeps official accounts and game accounts one to one. If account 7 has no user id and nobody
// holds "u1", it gets "u1"; account 8 asking for "u1" afterwards finds 7 as the holder and is
// refused.
void AccountService::Bind(const OfficialAccount& account, const std::string& userId, Reply& reply) {
    if (!_store.KnowsUserId(userId))
        Refuse(AccountCode::BadRequest, "unknown game account");
    // An account already bound to this same user id passes, so a client may repeat a binding and
    // simply gets another session.
    if (!account.userId.empty() && account.userId != userId)
        Refuse(AccountCode::AlreadyBound, "the account belongs to another game account");
    const auto holder = _store.FindAccountByUserId(userId);
    if (holder && holder->id != account.id)
        Refuse(AccountCode::AlreadyBound, "the game account is bound to another account");
    _store.SetUserId(account.id, userId);
    reply.Set("userId", userId);
    reply.Set("session", _store.CreateSession(account.id));
    reply.Set("username", account.name);
}

// Going through `CheckPassword` means that binding follows the rules of a login: a wrong password
// or an account past its deletion time is refused.
void AccountService::BindingAccount(const Body& body, Reply& reply) {
    const auto account = CheckPassword("phone", Phone(body), Field(body, "password"), reply);
    Bind(*account, Field(body, "userId"), reply);
}

void AccountService::BindingAccountEmail(const Body& body, Reply& reply) {
    const auto account = CheckPassword("email", Email(body), Field(body, "password"), reply);
    Bind(*account, Field(body, "userId"), reply);
}

// For a client that holds a session and not the password, as after `SignUpToBinding`. The field is
// "session" here, but "sessionToken" in the login and the unregistering.
void AccountService::BindingAccountWithSession(const Body& body, Reply& reply) {
    const auto accountId = _store.UseSession(Field(body, "session"));
    const auto account = accountId ? _store.FindAccountById(*accountId) : std::nullopt;
    if (!account)
        Refuse(AccountCode::SessionInvalid, "the session has expired; log in again");
    Bind(*account, Field(body, "userId"), reply);
}

// Only notes when the account may go. Its sessions stay, so the player can still log in during the
// grace period and revoke the deletion.
void AccountService::UnregisterOfficialAccount(const Body& body, Reply&) {
    const auto accountId = _store.UseSession(Field(body, "sessionToken"));
    const auto account = accountId ? _store.FindAccountById(*accountId) : std::nullopt;
    if (!account)
        Refuse(AccountCode::SessionInvalid, "the session has expired; log in again");
    // `Field` never returns an empty text, so an account without a user id cannot match and is
    // refused here.
    if (account->userId != Field(body, "userId"))
        Refuse(AccountCode::BadRequest, "the account does not belong to this game account");
    // Counted from now, so asking again during the grace period starts it afresh.
    _store.SetAccountDeletion(account->id, _store.Now() + AccountStore::kDeletionGraceSeconds);
}

void AccountService::UnregisterThirdPartAccount(const Body& body, Reply&) {
    const std::string accountId = Trim(Field(body, "accountId"));
    const std::string provider = Field(body, "thirdPart");
    const auto login = _store.FindExternal(provider, accountId);
    // An unknown login and one of another game account get the same answer.
    if (!login || login->userId != Field(body, "userId"))
        Refuse(AccountCode::BadRequest, "the account does not belong to this game account");
    _store.SetExternalDeletion(provider, accountId, _store.Now() + AccountStore::kDeletionGraceSeconds);
}

// Runs before `Handle` opens a transaction, so it has its own. The early return for a bad link
// leaves without a `Commit`.
HttpReply AccountService::ConfirmEmail(const HttpRequest& request) {
    engine::Transaction transaction(_db.Db());
    const auto email = _store.UseCodeAnyTarget("verify", request.QueryValue("token"));
    // The token gives only the address, and the account may have been deleted since the mail was
    // sent.
    const auto account = email ? _store.FindAccount("email", *email) : std::nullopt;
    if (!account)
        return Page(404, "This link is not valid any more.");
    _store.SetVerified(account->id);
    transaction.Commit();
    return Page(200, "Your address is confirmed. You can log in now.");
}

// Opening the link is the whole reset: the player gets a generated password instead of choosing
// one.
HttpReply AccountService::ConfirmReset(const HttpRequest& request) {
    engine::Transaction transaction(_db.Db());
    const auto email = _store.UseCodeAnyTarget("mailreset", request.QueryValue("token"));
    const auto account = email ? _store.FindAccount("email", *email) : std::nullopt;
    if (!account)
        return Page(404, "This link is not valid any more.");
    // The new password is shown once, to whoever opened the link from the mail.
    const std::string password = Crypto::RandomHex(6);
    _store.SetPassword(account->id, password);
    // As in `ResetPassword`, sessions from before the change end with the old password.
    _store.DropSessions(account->id);
    // Must come before the page is returned, so that the password the player reads is already the
    // stored one.
    transaction.Commit();
    return Page(200, "Your new password is " + password + "\nLog in with it and change it in the game.");
}

} // namespace Zarn::Services
