/*
 * Words the outcome of server requests and the age of a moment. Request and account results look
 * up a key ending in the code; the account one can also fall back on texts sent by the service.
 */
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace Zarn {

namespace {

std::string Text(std::string_view key) {
    return LanguageManager::GetValue(key);
}

} // namespace

std::string LocalizeUtils::GetRequestResult(std::int32_t code, std::string_view serverMessage) {
    return LanguageManager::GetValue("RequestResult_" + std::to_string(code), std::string(serverMessage));
}

std::string LocalizeUtils::GetAccountResult(std::int32_t code, std::string_view msg) {
    const std::string key = "AcountResult_" + std::to_string(code);
    // This has to be asked first: a lookup of a missing key returns the key itself, which would
    // hide the fallback below.
    if (LanguageManager::ContainsKey(key))
        return Text(key);
    const auto parsed = engine::Json::TryParse(msg);
    const auto members = parsed ? parsed->AsDict() : nullptr;
    if (!members)
        return key;
    // Without a LanguageManager instance the default name stays empty, and the loop skips it.
    const std::string defaultName =
        LanguageManager::Exist() ? LanguageManager::NameOf(LanguageManager::Inst()->DefaultLanguage) : std::string();
    // The order sets the preference: the player's language first, then the default.
    for (const std::string& name : {LanguageManager::NameOf(LanguageManager::CurrentLanguage), defaultName}) {
        if (const engine::Value* text = name.empty() ? nullptr : members->Find(name))
            return text->Get<std::string>();
    }
    return key;
}

std::string LocalizeUtils::GetCorrespondenceTime(double moment) {
    return GetCorrespondenceTime(moment, TimeManager::Inst()->ServerTime());
}

// Takes the present as an argument: moment 1000 and now 1090 format a span of 90.
std::string LocalizeUtils::GetCorrespondenceTime(double moment, double now) {
    return LanguageManager::GetValue("Ago", TimeFormatter::FormatTime(now - moment, TimeFormatter::TimeUnitType::t1));
}

std::string LocalizeUtils::FormatTimeScope(engine::DateTime start, engine::DateTime end) {
    return DateText::DayRange(start, end);
}

} // namespace Zarn
