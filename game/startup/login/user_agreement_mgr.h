#pragma once

#include <cstdint>
#include <string>

namespace Zarn {

/// Which version of the user agreement the player accepted, and whether the account-login
/// notice was confirmed. The version is the highest "UserAgreementContent_V<n>" key of the
/// language texts, so publishing a new agreement asks every player again, while earlier
/// acceptances stay stored under their own keys.
class UserAgreementMgr {
public:
    static constexpr const char* kAgreedKey = "AgreedAgreement";
    static constexpr const char* ALTipKey = "ConfirmAccountLoginTip";

    static std::int32_t VersionCode() { return _versionCode; }
    static bool UserAgreed();
    /// Stores the answer and saves the preferences at once.
    static void SetUserAgreed(bool agreed);
    static std::string Key();
    static std::int32_t GetMaxAgreementVersionCode();
    static std::string GetUserAgreementContentKey();
    static std::string GetPrivacyPolicyContentKey();
    static bool ConfirmAccountLoginTip();
    static void SetConfirmAccountLoginTip(bool confirmed);

private:
    static inline std::int32_t _versionCode = 0;
};

} // namespace Zarn
