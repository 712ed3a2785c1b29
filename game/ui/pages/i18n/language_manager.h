#pragma once

#include "engine/base/value.h"
#include "engine/device/system_language.h"
#include "engine/math/vector.h"
#include "game/core/base/component_singleton.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Random;
}

namespace Zarn {

/// Where a decoration goes around a text.
enum class AppendPos : std::int32_t { Front = 0, Rear = 1, Both = 2 };

/// Every text the game shows is looked up here by key, in the current language. The manager
/// decides that language (the player's stored choice, else the device's, else the edition's
/// default), fills the text table from the language files, answers lookups with formatting and
/// small decorations, keeps the keys of the loading tips and stores a new choice. A missing key
/// shows as the key itself, so a forgotten text is visible rather than blank. A language change
/// reloads the hangar; texts already on screen are not redone in place.
class LanguageManager : public ComponentSingleton<LanguageManager> {
public:
    static constexpr std::string_view LanguageKey = "Language";

    /// Whether a first start follows the device language.
    bool AutoDetect = true;
    engine::SystemLanguage DefaultLanguage = engine::SystemLanguage::English;

    static inline engine::SystemLanguage CurrentLanguage = engine::SystemLanguage::English;
    static inline std::vector<std::string> LoadingTipKeys;

    /// The languages offered, each under its own name, in the order the language page lists them.
    static const std::vector<std::pair<engine::SystemLanguage, std::string>>& SupportedLanguages();
    static bool IsSupported(engine::SystemLanguage language);

    /// What detection reads of the device.
    struct DeviceLocale {
        engine::SystemLanguage language = engine::SystemLanguage::English;
        std::string country;
        bool android = false;
    };
    struct Detection {
        engine::SystemLanguage language;
        /// The stored choice named no language and is to be deleted.
        bool dropStored = false;
    };
    /// The language a start uses, from the stored choice (when there is one), the device and the
    /// default. A stored choice wins unchecked; a device language outside the supported ones
    /// gives the default.
    static Detection Detect(const std::optional<std::string>& stored, bool autoDetect,
                            engine::SystemLanguage defaultLanguage, const DeviceLocale& device);
    static DeviceLocale ThisDevice();

    void DetectCurrentLanguage();
    /// Adds the built-in texts of the current language to the table, when the build has them.
    void LoadBuildInLanguage();
    /// Makes the current language's bundle texts the table; keeps the old table when the bundle
    /// or the language is missing.
    void LoadLanguage();
    void GetAllLoadingTipKey();
    /// Makes the language current, stores the choice and loads its texts. Nothing is broadcast:
    /// the caller reloads the hangar.
    void SetLanguage(engine::SystemLanguage language);

    /// The text as it is written.
    static std::string GetValue(std::string_view key);
    /// The text formatted by the arguments (when there are any), with its written line breaks
    /// (backslash and n) turned into real ones.
    static std::string GetValue(std::string_view key, std::span<const engine::Value> args);
    template <typename... Args>
        requires(sizeof...(Args) > 0)
    static std::string GetValue(std::string_view key, const Args&... args) {
        const std::vector<engine::Value> list{engine::Value(args)...};
        return GetValue(key, std::span<const engine::Value>(list));
    }
    static bool ContainsKey(std::string_view key);

    static std::optional<std::string> GetRandomLoadingTipKey(engine::Random& random);
    static std::optional<std::string> GetRandomLoadingTipKey();
    static std::string GetRandomLoadingTip();

    static std::string GetAddSpaceValue(std::string_view key, AppendPos pos = AppendPos::Front);
    static std::string GetAddColonValue(std::string_view key, AppendPos pos = AppendPos::Rear);
    static std::string GetLanguageColon();
    /// Empty for Chinese, Japanese and Korean, which set no blanks between words.
    static std::string GetLanguageSpace();
    /// `text` after `name` in brackets as the language writes them: "Sparrow (Balance)", and in
    /// Chinese, Japanese and Korean full-width and unspaced, "Sparrow（Balance）".
    static std::string WithBracketed(const std::string& name, const std::string& text);
    static bool IsCJK();
    static bool IsChinese();
    static bool IsChineseSimplified();

    /// The text in a rich-text tag, with the tag's value when there is one.
    static std::string GetRT(std::string_view text, std::string_view tag, const std::optional<std::string>& value = {});
    static std::string GetRT(int number, std::string_view tag, const std::optional<std::string>& value = {});
    /// The value's text in a colour tag of the colour's eight hexadecimal digits.
    static std::string GetRT(const engine::Value& value, engine::Color color);

    /// The member name of a language ("ChineseSimplified"), which the preference and the asset
    /// names use.
    static std::string NameOf(engine::SystemLanguage language);
    static std::optional<engine::SystemLanguage> Parse(std::string_view name);

protected:
    void Construct() override;
    void Release() override;

private:
    /// The lookup's text; the key itself for a blank text or a failed lookup (which is logged).
    static std::string Answer(std::string_view key, const std::function<std::string()>& lookup);
    static std::string Decorate(const std::string& text, const std::string& decoration, AppendPos pos);
};

} // namespace Zarn
