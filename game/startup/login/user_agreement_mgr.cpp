/*
 * Ties each stored agreement answer to the newest agreement text among the language keys. Key()
 * rescans those keys and caches the number in _versionCode, and both reading and storing an answer
 * go through it. The two content-key getters only read that cache, so Key(), UserAgreed() or
 * SetUserAgreed() has to run before them; until then they return the unnumbered names.
 */
#include "game/startup/login/user_agreement_mgr.h"

#include "engine/device/preferences.h"
#include "game/ui/pages/i18n/i18n.h"

#include <charconv>
#include <regex>

namespace Zarn {

std::int32_t UserAgreementMgr::GetMaxAgreementVersionCode() {
    static const std::regex pattern("^UserAgreementContent_V(\\d+)$");
    std::int32_t best = 0;
    for (const std::string& key : I18N::AllKeys()) {
        std::smatch match;
        if (!std::regex_match(key, match, pattern))
            continue;
        const std::string digits = match[1].str();
        std::int32_t number = 0;
        // A number that does not fit counts 0.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error != std::errc() || end != digits.data() + digits.size())
            number = 0;
        // Compared as numbers, so V10 beats V9, which a text order would reverse.
        best = std::max(best, number);
    }
    return best;
}

std::string UserAgreementMgr::Key() {
    // With V2 and V10 present the key becomes AgreedAgreement10; with no numbered text the code is
    // 0 and the bare name is used.
    _versionCode = GetMaxAgreementVersionCode();
    return _versionCode < 1 ? std::string(kAgreedKey) : kAgreedKey + std::to_string(_versionCode);
}

bool UserAgreementMgr::UserAgreed() {
    return engine::Preferences::GetInt(Key(), 0) == 1;
}

void UserAgreementMgr::SetUserAgreed(bool agreed) {
    engine::Preferences::SetInt(Key(), agreed ? 1 : 0);
    engine::Preferences::Save();
}

std::string UserAgreementMgr::GetUserAgreementContentKey() {
    return _versionCode < 1 ? std::string("UserAgreementContent")
                            : "UserAgreementContent_V" + std::to_string(_versionCode);
}

std::string UserAgreementMgr::GetPrivacyPolicyContentKey() {
    return _versionCode < 1 ? std::string("PrivacyPolicyContent")
                            : "PrivacyPolicyContent_V" + std::to_string(_versionCode);
}

bool UserAgreementMgr::ConfirmAccountLoginTip() {
    return engine::Preferences::GetInt(ALTipKey, 0) == 1;
}

void UserAgreementMgr::SetConfirmAccountLoginTip(bool confirmed) {
    engine::Preferences::SetInt(ALTipKey, confirmed ? 1 : 0);
}

} // namespace Zarn
