/*
 * Parses the kit's account text into a plain struct without ever throwing away a partly filled
 * account.
 */
#include "game/platform/social/google_sign_account.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

std::optional<GoogleSignAccount> GoogleSignAccount::FromJson(std::string_view json) {
    const std::optional<engine::Value> parsed = engine::Json::TryParse(json);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (!dict)
        return std::nullopt;
    // Only JSON strings are accepted: a number or null under a key reads as empty, just like a
    // missing key, so callers must check the fields they need.
    auto text = [&dict](const char* key) {
        const engine::Value* value = dict->Find(key);
        return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
    };
    GoogleSignAccount account;
    account.Id = text("Id");
    account.IdToken = text("IdToken");
    account.DisplayName = text("DisplayName");
    account.Email = text("Email");
    account.FamilyName = text("FamilyName");
    account.GivenName = text("GivenName");
    account.PhotoUrl = text("PhotoUrl");
    return account;
}

} // namespace Zarn
