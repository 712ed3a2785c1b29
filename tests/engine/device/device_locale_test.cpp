/*
 * Checks the language and country that DeviceInfo reads from the locale variables of the
 * environment. Each case sets LANGUAGE alone or nothing, and a guard object puts the environment
 * back before the next one.
 */
#include "engine/device/device_info.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

/// Sets the locale variables for one case and puts the old ones back.
class LocaleEnv {
public:
    // A null language leaves all four variables unset. Old values are copied first, as the pointer
    // from getenv may not stay valid once the environment changes.
    explicit LocaleEnv(const char* language) {
        for (const char* name : kNames) {
            const char* old = std::getenv(name);
            _old.push_back(old ? std::optional<std::string>(old) : std::nullopt);
            ::unsetenv(name);
        }
        if (language != nullptr)
            ::setenv("LANGUAGE", language, 1);
    }
    ~LocaleEnv() {
        for (std::size_t i = 0; i < _old.size(); ++i) {
            // No value means the variable was not set before, which differs from being set to an
            // empty text.
            if (_old[i])
                ::setenv(kNames[i], _old[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> _old;
};

TEST(DeviceLocale, LanguageAndCountryOfTheUsersLocale) {
    struct Case {
        const char* locale;
        SystemLanguage language;
        const char* country;
    };
    // Of a list such as "de_AT.UTF-8@euro:en" the first entry counts. The country comes back in
    // capitals, even beside an unknown language.
    const Case cases[] = {
        {"zh_TW.UTF-8", SystemLanguage::Chinese, "TW"},
        {"zh_cn", SystemLanguage::Chinese, "CN"},
        {"de_AT.UTF-8@euro:en", SystemLanguage::German, "AT"},
        {"pt", SystemLanguage::Portuguese, ""},
        {"nl_NL", SystemLanguage::Dutch, "NL"},
        {"xx_YY", SystemLanguage::Unknown, "YY"},
        {"C", SystemLanguage::English, ""},
        {nullptr, SystemLanguage::English, ""},
    };
    for (const Case& c : cases) {
        LocaleEnv env(c.locale);
        EXPECT_EQ(DeviceInfo::Language(), c.language) << (c.locale ? c.locale : "unset");
        EXPECT_EQ(DeviceInfo::Country(), c.country) << (c.locale ? c.locale : "unset");
    }
}

} // namespace
} // namespace engine
