#pragma once

#include "services/account/account_code.h"
#include "services/account/account_store.h"
#include "services/account/attempt_limiter.h"
#include "services/net/http_message.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <string>
#include <vector>

namespace Zarn::Services {

class ServerContext;

/// The account service under "/user/": official accounts by phone number or e-mail address,
/// guest and external logins, sessions, codes by text message and links by mail (both through
/// the outbox), binding to game accounts, and deletion with a grace period. Every reply is a
/// JSON object with "code" (0 on success, else an `AccountCode`), "msg" on failure, and
/// "userId", "session" and "username" where the operation gives them.
class AccountService {
public:
    // Wrong codes allowed in an hour, for one phone number (two codes' worth of attempts) and for
    // one address (a few players behind one router): a guess at a six-digit code stays a guess.
    static constexpr int kPhoneMissesPerHour = 2 * AccountStore::kCodeAttempts;
    static constexpr int kAddressMissesPerHour = 4 * AccountStore::kCodeAttempts;
    static constexpr std::int64_t kMissWindowSeconds = 3600;

    explicit AccountService(ServerContext& server);

    HttpReply Handle(const HttpRequest& request);
    /// Every path it answers: the operations (POST), then the links in mail (GET).
    static std::vector<std::string> Paths();

private:
    using Body = engine::ValueDict;
    using Reply = engine::ValueDict;
    using Operation = void (AccountService::*)(const Body&, Reply&);
    struct Entry {
        const char* path;
        Operation operation;
    };
    static const Entry kOperations[];

    void Login(const Body& body, Reply& reply);
    void LoginEmail(const Body& body, Reply& reply);
    void LoginWithSession(const Body& body, Reply& reply);
    void OneKeyLogin(const Body& body, Reply& reply);
    void ThirdPartLogin(const Body& body, Reply& reply);
    void RequestSmsCode(const Body& body, Reply& reply);
    void SignUp(const Body& body, Reply& reply);
    void SignUpToBinding(const Body& body, Reply& reply);
    void SignUpEmail(const Body& body, Reply& reply);
    void VerifyEmail(const Body& body, Reply& reply);
    void LoginEmailToBinding(const Body& body, Reply& reply);
    void ForgotPassword(const Body& body, Reply& reply);
    void ResetPassword(const Body& body, Reply& reply);
    void ResetPasswordEmail(const Body& body, Reply& reply);
    void BindingAccount(const Body& body, Reply& reply);
    void BindingAccountEmail(const Body& body, Reply& reply);
    void BindingAccountWithSession(const Body& body, Reply& reply);
    void UnregisterOfficialAccount(const Body& body, Reply& reply);
    void UnregisterThirdPartAccount(const Body& body, Reply& reply);

    HttpReply ConfirmEmail(const HttpRequest& request);
    HttpReply ConfirmReset(const HttpRequest& request);

    void SignUpPhone(const Body& body, Reply& reply, bool toBinding);
    void PasswordLogin(const std::string& kind, const std::string& name, const Body& body, Reply& reply);
    /// Finishes a login of an official account: a pending deletion, a user id, a session.
    void OfficialLoggedIn(OfficialAccount account, bool revoke, Reply& reply);
    void Bind(const OfficialAccount& account, const std::string& userId, Reply& reply);
    std::optional<OfficialAccount> CheckPassword(const std::string& kind, const std::string& name,
                                                 const std::string& password, Reply& reply);
    void SendVerification(const OfficialAccount& account);
    /// Checks a code of a phone number, within the limits of wrong guesses for the number and for
    /// the address the request came from.
    AccountStore::CodeCheck UseCode(const std::string& purpose, const std::string& phone, const std::string& code);

    ServerContext& _server;
    ServerDatabase& _db;
    AccountStore& _store;
    AttemptLimiter _phoneMisses;
    AttemptLimiter _addressMisses;
    // The address of the request being handled: the service handles one at a time.
    std::string _peer;
};

} // namespace Zarn::Services
