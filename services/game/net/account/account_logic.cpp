// The game server's side of account binding and device links: which game account a platform
// account belongs to, binding one, link codes that move a device onto another device's account,
// and the switch itself. A switch is allowed only to an account that a link code has just named
// for the caller; it then hands the device a new secret of its own, which its guest login presents
// as its device id to enter that account. A user id is no secret (friends and teams show it), so
// it never opens an account.
//
// A platform account's id is only as good as the platform's proof that the caller signed in as
// it, and this build has no platform sign-in to hand the game one: checking or binding a platform
// account is refused, as those sign-ins are.
#include "services/core/crypto.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "game/net/rpc_code.h"

#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int64_t kSecurityCodeSeconds = 10 * 60;
constexpr std::int64_t kSwitchGrantSeconds = 10 * 60;
constexpr int kSecurityCodeLength = 12;
constexpr int kDeviceSecretBytes = 16;
constexpr std::int32_t kCannotBindSelf = RPCCode::CannotBindSelf;
// Letters and digits that cannot be mistaken for one another when typed from another screen.
constexpr std::string_view kCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

engine::Value Brief(const PlayerRecord& player) {
    auto brief = std::make_shared<engine::ValueDict>();
    brief->Set("UserId", player.userId);
    brief->Set("UserAlias", player.profile.At("UserAlias"));
    brief->Set("Exp", player.profile.At("Exp").ToString());
    return engine::Value(brief);
}

void GrantSwitch(GameCall& call, const std::string& target) {
    call.Server().Database().Execute(
        "INSERT OR REPLACE INTO switch_grants (user_id, target_user_id, expires_at) VALUES (?1, ?2, ?3)",
        {call.UserId(), target, call.Server().Clock().NowSeconds() + kSwitchGrantSeconds});
}

[[noreturn]] void RefuseUnprovenPlatformAccount(GameCall& call) {
    call.TextArg(0);
    call.TextArg(1);
    call.Player();
    Fail(GameCode::kForbidden, "no platform sign-in here proves the platform account");
}

void CheckAccount(GameCall& call) {
    RefuseUnprovenPlatformAccount(call);
}

void BindingAccount(GameCall& call) {
    RefuseUnprovenPlatformAccount(call);
}

void CreateSecurityCode(GameCall& call) {
    const std::string& platform = call.TextArg(0);
    call.Player();
    ServerDatabase& db = call.Server().Database();
    const std::int64_t expiresAt = call.Server().Clock().NowSeconds() + kSecurityCodeSeconds;
    db.Execute("DELETE FROM security_codes WHERE user_id = ?1 OR expires_at <= ?2",
               {call.UserId(), call.Server().Clock().NowSeconds()});
    std::string code;
    do {
        // The alphabet has 32 letters, so every random byte picks one as likely as any other.
        code.clear();
        for (std::uint8_t byte : Crypto::FromHex(Crypto::RandomHex(kSecurityCodeLength)))
            code.push_back(kCodeAlphabet[byte % kCodeAlphabet.size()]);
    } while (db.Scalar("SELECT 1 FROM security_codes WHERE code = ?1", {code}));
    db.Execute("INSERT INTO security_codes (code, user_id, platform, expires_at) VALUES (?1, ?2, ?3, ?4)",
               {code, call.UserId(), platform, expiresAt});
    call.Reply().Set("SecurityCode", code);
    call.Reply().Set("EffectiveTime", expiresAt);
}

void LinkToOtherDevice(GameCall& call) {
    const std::string& platform = call.TextArg(0);
    const std::string& code = call.TextArg(1);
    call.Player();
    ServerDatabase& db = call.Server().Database();
    auto statement = db.Query("SELECT user_id, platform, expires_at FROM security_codes WHERE code = ?1", {code});
    if (!statement.Step())
        Fail(GameCode::kSecurityCodeNotExist, "no such link code");
    const std::string owner = statement.ColumnText(0);
    const std::string ownerPlatform = statement.ColumnText(1);
    const std::int64_t expiresAt = statement.ColumnInt64(2);
    statement = engine::Statement();
    if (expiresAt <= call.Server().Clock().NowSeconds())
        Fail(GameCode::kSecurityCodeExpired, "the link code has expired");
    if (owner == call.UserId())
        Fail(kCannotBindSelf, "the link code is this account's own");
    // Devices of one store platform move by the platform account's binding instead.
    if (ownerPlatform == platform)
        Fail(GameCode::kSecurityCodeSamePlatform, "the link code comes from the same platform");
    const auto other = call.Server().Players().Find(owner);
    if (!other)
        Fail(GameCode::kSecurityCodeNotExist, "the link code's account is gone");
    db.Execute("DELETE FROM security_codes WHERE code = ?1", {code});
    GrantSwitch(call, owner);
    // Remembered so that the switch, when the player confirms it, marks the old account as moved.
    db.Execute("INSERT OR REPLACE INTO device_link_grants (user_id, target_user_id) VALUES (?1, ?2)",
               {call.UserId(), owner});
    call.Reply().Set("OtherDeviceData", Brief(*other));
}

void ReplaceAccount(GameCall& call) {
    const std::string& target = call.TextArg(1);
    call.Player();
    ServerDatabase& db = call.Server().Database();
    const int granted = db.Execute("DELETE FROM switch_grants WHERE user_id = ?1 AND target_user_id = ?2 AND "
                                   "expires_at > ?3",
                                   {call.UserId(), target, call.Server().Clock().NowSeconds()});
    if (granted == 0)
        Fail(GameCode::kForbidden, "no switch to this account was offered");
    // The device's next guest login presents this secret as its device id; the client keeps
    // what comes back as "NewUserId" for just that.
    const std::string deviceSecret = Crypto::RandomHex(kDeviceSecretBytes);
    call.Server().Accounts().CreateExternal("Guest", deviceSecret, target);
    // A switch offered by a link code has moved the old device's account: both devices now learn
    // at login that it was linked, and the old one is not offered a second code.
    const int linked = db.Execute("DELETE FROM device_link_grants WHERE user_id = ?1 AND target_user_id = ?2",
                                  {call.UserId(), target});
    if (linked > 0) {
        if (auto moved = call.Server().Players().Find(target)) {
            moved->profile.Set("Linked", engine::Value(1));
            call.Server().Players().Save(*moved);
        }
    }
    call.Reply().Set("NewUserId", deviceSecret);
}

/// Records in the player's profile which official account the game account is bound to, once
/// the account service has really bound them.
void BindAccount(GameCall& call) {
    const bool phone = call.IntArg(0) == 1;
    const std::string& name = call.TextArg(1);
    const auto account = call.Server().Accounts().FindAccountByUserId(call.UserId());
    if (!account || account->name != name || (account->kind == "phone") != phone)
        Fail(GameCode::kForbidden, "the game account is not bound to this account");
    engine::ValueDict etc;
    if (const engine::Value* text = call.Player().profile.Find("GameEtc")) {
        if (const auto parsed = engine::Json::TryParse(text->ToString()); parsed && parsed->AsDict())
            etc = *parsed->AsDict();
    }
    auto bind = std::make_shared<engine::ValueDict>();
    if (const engine::Value* old = etc.Find("bindAccount"); old != nullptr && old->AsDict())
        *bind = *old->AsDict();
    bind->Set(phone ? "phone" : "mail", name);
    etc.Set("bindAccount", engine::Value(bind));
    call.SetProfile("GameEtc", engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(etc))));
}

/// The name and experience of another game account, for the question whether to bind to it.
void GetBindingSimpleProfile(GameCall& call) {
    const auto other = call.Server().Players().Find(call.TextArg(0));
    if (!other)
        return;
    auto brief = std::make_shared<engine::ValueDict>();
    brief->Set("UserAlias", other->profile.At("UserAlias"));
    brief->Set("Exp", other->profile.At("Exp"));
    call.Reply().Set("bindingProfile", engine::Value(brief));
}

const GameMethod kCheckAccount("AccountLogic:CheckAccount", &CheckAccount);
const GameMethod kBindingAccount("AccountLogic:BindingAccount", &BindingAccount);
const GameMethod kCreateSecurityCode("AccountLogic:CreateSecurityCode", &CreateSecurityCode);
const GameMethod kLinkToOtherDevice("AccountLogic:LinkToOtherDevice", &LinkToOtherDevice);
const GameMethod kReplaceAccount("AccountLogic:ReplaceAccount", &ReplaceAccount);
const GameMethod kBindAccount("BindAccount", &BindAccount);
const GameMethod kGetBindingSimpleProfile("GetBindingSimpleProfile", &GetBindingSimpleProfile);

} // namespace
} // namespace Zarn::Services
