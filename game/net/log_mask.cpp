/*
 * Parses a request or reply text as JSON, masks the secret values in the parsed tree and writes
 * the tree out again for the log. Both entry points give only a byte count when the parse fails.
 * They share `MaskValue`, which finds secrets by key name. `RequestBody` then makes a second pass
 * over the top-level "params", where an argument has no key and its position or its content has to
 * tell.
 */
#include "game/net/log_mask.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "game/net/account/identifys.h"

#include <algorithm>

namespace Zarn {
namespace {

// Matched whole and case-sensitively: "s" does not cover "sign", and "userid" would not match
// "userId".
constexpr std::initializer_list<std::string_view> kSecretKeys = {
    "password", "newPassword", "session", "sessionToken", "token",  "smsCode", "accountId",
    "userId",   "s",           "n",       "WSSign",       "idCard", "cardId",  "luaSign",
};

// Positional arguments that are signatures, by method: a battle result's is its third.
struct SignedArgument {
    std::string_view method;
    // Counts from zero, so 2 is the third argument.
    std::size_t index;
};
constexpr SignedArgument kSignedArguments[] = {{"CalcBattleResult", 2}};

bool IsSecret(std::string_view key) {
    return std::find(kSecretKeys.begin(), kSecretKeys.end(), key) != kSecretKeys.end();
}

void MaskValue(engine::Value& value) {
    if (const auto dict = value.AsDict()) {
        for (auto& entry : *dict) {
            // A secret dict or list is replaced as a whole, so nothing below it is visited. A none
            // value stays none, so the log still shows that it was missing.
            if (IsSecret(entry.key) && !entry.value.IsNone())
                entry.value = std::string(LogMask::kMask);
            else
                MaskValue(entry.value);
        }
    } else if (const auto list = value.AsList()) {
        for (engine::Value& element : *list)
            MaskValue(element);
    }
}

std::string NotJson(std::string_view text) {
    return "(" + std::to_string(text.size()) + " bytes, not JSON)";
}

} // namespace

const std::initializer_list<std::string_view>& LogMask::SecretKeys() {
    return kSecretKeys;
}

std::string LogMask::Json(std::string_view text) {
    auto parsed = engine::Json::TryParse(text);
    if (!parsed)
        return NotJson(text);
    MaskValue(*parsed);
    return engine::Json::Write(*parsed);
}

std::string LogMask::RequestBody(std::string_view text) {
    auto parsed = engine::Json::TryParse(text);
    if (!parsed)
        return NotJson(text);
    MaskValue(*parsed);
    // Positional arguments have no names: the ids of this player are masked wherever they stand.
    const auto deviceId = Identifys::DeviceId();
    const std::string& accountId = Identifys::ThirdPartAccountId();
    const auto isIdentity = [&](const engine::Value& value) {
        if (!value.Is<std::string>())
            return false;
        const std::string& text = value.Get<std::string>();
        // Without the empty check, an account id that is still "" would mask every empty argument.
        return !text.empty() && ((deviceId && text == *deviceId) || text == accountId ||
                                 (Identifys::UserId() && text == *Identifys::UserId()));
    };
    if (const auto dict = parsed->AsDict()) {
        const engine::Value* method = dict->Find("method");
        const auto isSignature = [&](std::size_t index) {
            return method != nullptr && method->Is<std::string>() &&
                   std::ranges::any_of(kSignedArguments, [&](const SignedArgument& signedArgument) {
                       return signedArgument.method == method->Get<std::string>() && signedArgument.index == index;
                   });
        };
        if (engine::Value* params = dict->Find("params")) {
            if (const auto list = params->AsList(); list && list->Count() > 0) {
                for (std::size_t i = 0; i < list->Count(); ++i) {
                    // For "CalcBattleResult" with four arguments, index 2 is masked as the
                    // signature and index 3 as the last, while 0 and 1 stay unless they equal one
                    // of the ids. A none in last place is kept, unless it is also a signature's
                    // place.
                    if (isIdentity((*list)[i]) || isSignature(i) || (i + 1 == list->Count() && !(*list)[i].IsNone()))
                        (*list)[i] = std::string(kMask);
                }
            }
        }
    }
    return engine::Json::Write(*parsed);
}

} // namespace Zarn
