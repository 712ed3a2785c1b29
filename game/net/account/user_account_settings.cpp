/*
 * Builds the account settings in two layers: defaults whose base address comes from the sealed
 * settings, then the text's own values over them. A value of the wrong type or range leaves its
 * default standing.
 */
#include "game/net/account/user_account_settings.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/data/config/sealed_settings.h"

namespace Zarn {

UserAccountSettings UserAccountSettings::Defaults() {
    UserAccountSettings settings;
    settings.BaseAddress = SealedSettings::Http();
    // Url puts nothing between base and path, so a base ending in "//" loses both slashes here.
    // The empty test comes first because back() on an empty string is undefined.
    while (!settings.BaseAddress.empty() && settings.BaseAddress.back() == '/')
        settings.BaseAddress.pop_back();
    return settings;
}

std::optional<UserAccountSettings> UserAccountSettings::FromJson(std::string_view text) {
    const auto parsed = engine::Json::TryParse(text);
    const auto dict = parsed ? parsed->AsDict() : nullptr;
    if (!dict)
        return std::nullopt;
    UserAccountSettings settings = Defaults();
    if (const engine::Value* game = dict->Find("Game"); game != nullptr && game->Is<std::string>())
        settings.Game = game->Get<std::string>();
    if (const engine::Value* timeout = dict->Find("Timeout")) {
        if (const auto seconds = timeout->TryToInt32(); seconds && *seconds > 0)
            settings.Timeout = *seconds;
    }
    return settings;
}

} // namespace Zarn
