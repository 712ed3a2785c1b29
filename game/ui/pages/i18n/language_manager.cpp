/*
 * Chooses the game's language and answers text lookups in it. At construction the language is
 * detected from the stored preference, the device and the edition's default, and the built-in
 * texts are loaded; LoadLanguage later brings in the texts of the bundle, and SetLanguage stores a
 * new choice and does the same. The current language and the loading tip keys are static state,
 * and the texts themselves live in I18N. Lookups go through Answer, which falls back to the key,
 * and the helpers for spaces, colons and brackets build on them or on the current language.
 */
#include "game/ui/pages/i18n/language_manager.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/base/enum_types.h"
#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/device/device_info.h"
#include "engine/device/preferences.h"
#include "engine/math/color32.h"
#include "engine/math/random.h"
#include "engine/text/font.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/config/game_config.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/language.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <typeindex>

namespace Zarn {

namespace {

using engine::SystemLanguage;

constexpr std::string_view kLoadingTipPrefix = "LoadingTip";
// The key doubles as its own fallback: when the table has no text for it, Answer shows a plain
// colon.
constexpr std::string_view kColonKey = ":";

/// A key without a text shows as itself on screen. The lookup warns of it once, so
/// that a walk through the game catches keys built at run time that no language file has.
void NoteMissing(std::string_view key) {
    static std::mutex lock;
    static std::set<std::string, std::less<>> noted;
    {
        // The lock covers only the set, which is shared by all callers; the warning is written
        // after it is released.
        std::lock_guard guard(lock);
        if (!noted.emplace(key).second)
            return;
    }
    engine::Log::Warning("missing text key '" + std::string(key) + "'");
}

// An empty text counts as blank too. The characters are taken as unsigned because std::isspace is
// undefined for negative values, which UTF-8 bytes can be in a plain char.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

const std::vector<std::pair<SystemLanguage, std::string>>& LanguageManager::SupportedLanguages() {
    static const std::vector<std::pair<SystemLanguage, std::string>> kLanguages{
        {SystemLanguage::English, "English"},
        {SystemLanguage::German, "Deutsch"},
        {SystemLanguage::Spanish, "Español"},
        {SystemLanguage::French, "Français"},
        {SystemLanguage::Italian, "Italiano"},
        {SystemLanguage::ChineseSimplified, "简体中文"},
        {SystemLanguage::ChineseTraditional, "繁體中文"},
        {SystemLanguage::Japanese, "日本語"},
        {SystemLanguage::Portuguese, "Português"},
        {SystemLanguage::Russian, "Русский"},
        {SystemLanguage::Korean, "한국어"},
    };
    return kLanguages;
}

// Detect asks this of a device language only. The general Chinese value is not in the list, so it
// has to be resolved to one of the two scripts before the check.
bool LanguageManager::IsSupported(SystemLanguage language) {
    const auto& languages = SupportedLanguages();
    return std::any_of(languages.begin(), languages.end(), [&](const auto& entry) { return entry.first == language; });
}

// The result is stored as the player's choice and names the asset to load, so renaming an enum
// member would orphan both.
std::string LanguageManager::NameOf(SystemLanguage language) {
    return engine::EnumTypes::NameOf(engine::EnumTypes::Make(typeid(SystemLanguage), static_cast<int>(language)));
}

std::optional<SystemLanguage> LanguageManager::Parse(std::string_view name) {
    const auto value = engine::EnumTypes::Parse(typeid(SystemLanguage), name, false);
    if (!value)
        return std::nullopt;
    return static_cast<SystemLanguage>(*value);
}

namespace {

// Han characters are drawn in the forms their readers know: the collection behind the
// interface's type has a face for each region, and Simplified Chinese is the family's own.
void UseTypefaceOf(SystemLanguage language) {
    // The face is set in every branch, because one chosen for an earlier language would otherwise
    // remain after a switch.
    switch (language) {
    case SystemLanguage::Japanese:
        engine::Font::SetCollectionFace("Noto Sans CJK JP");
        break;
    case SystemLanguage::Korean:
        engine::Font::SetCollectionFace("Noto Sans CJK KR");
        break;
    case SystemLanguage::ChineseTraditional:
        engine::Font::SetCollectionFace("Noto Sans CJK TC");
        break;
    default:
        engine::Font::SetCollectionFace("");
        break;
    }
}

} // namespace

// The order matters: detection falls back on DefaultLanguage, and loading picks its file by the
// language detected. Only built-in texts are loaded here, not those of the bundle.
void LanguageManager::Construct() {
    DefaultLanguage =
        GameConfigExtensions::IsChinaVersion() ? SystemLanguage::ChineseSimplified : SystemLanguage::English;
    DetectCurrentLanguage();
    LoadBuildInLanguage();
}

void LanguageManager::Release() {}

LanguageManager::DeviceLocale LanguageManager::ThisDevice() {
    return {engine::DeviceInfo::Language(), engine::DeviceInfo::Country(),
            engine::DeviceInfo::Platform() == engine::DeviceInfo::RuntimePlatform::Android};
}

LanguageManager::Detection LanguageManager::Detect(const std::optional<std::string>& stored, bool autoDetect,
                                                   SystemLanguage defaultLanguage, const DeviceLocale& device) {
    if (stored) {
        if (const auto language = Parse(*stored))
            return {*language};
        // An unreadable choice gives the default even when AutoDetect is on. Since the caller
        // deletes it, the next start without a stored choice can follow the device.
        return {defaultLanguage, true};
    }
    if (!autoDetect)
        return {defaultLanguage};
    SystemLanguage language = device.language;
    if (language == SystemLanguage::Chinese) {
        std::string country = device.country;
        for (char& c : country)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Off Android the country is not asked: the other platforms report their Chinese as it is.
        language = device.android && (country == "TW" || country == "HK") ? SystemLanguage::ChineseTraditional
                                                                          : SystemLanguage::ChineseSimplified;
    }
    return {IsSupported(language) ? language : defaultLanguage};
}

void LanguageManager::DetectCurrentLanguage() {
    std::optional<std::string> stored;
    if (engine::Preferences::HasKey(LanguageKey))
        stored = engine::Preferences::GetString(LanguageKey);
    const Detection detection = Detect(stored, AutoDetect, DefaultLanguage, ThisDevice());
    // The typeface and the number texts keep their own idea of the language, so they must be told
    // whenever CurrentLanguage changes; SetLanguage does the same.
    CurrentLanguage = detection.language;
    UseTypefaceOf(CurrentLanguage);
    NumberText::SetLanguage(CurrentLanguage);
    if (detection.dropStored) {
        engine::Preferences::DeleteKey(LanguageKey);
        engine::Preferences::Save();
    }
}

void LanguageManager::LoadBuildInLanguage() {
    const auto text = engine::Resources::LoadText(NameOf(CurrentLanguage));
    if (!text)
        return;
    I18N::LoadLanguage(*text);
    // The tip keys are a filtered copy of the table's keys and go stale with each load, so both
    // loading methods rebuild them.
    GetAllLoadingTipKey();
}

void LanguageManager::LoadLanguage() {
    const auto asset = ABManager::LoadAsset<engine::TextAsset>(Language::kBundleName, NameOf(CurrentLanguage), true,
                                                               CacheOption::None);
    if (!asset)
        return;
    // The asset is parsed completely before I18N is touched, so a damaged one leaves the old texts
    // and tip keys in use.
    const auto language = Language::FromText(asset->Text());
    if (!language)
        return;
    I18N::LoadLanguage(language->Dict);
    GetAllLoadingTipKey();
}

void LanguageManager::GetAllLoadingTipKey() {
    LoadingTipKeys.clear();
    const std::string platform = GameConfig::PlatformName();
    for (const std::string& key : I18N::AllKeys()) {
        // A tip key without an underscore serves every platform; one with an underscore must
        // contain the platform's name. "LoadingTip3" is kept everywhere, while
        // "LoadingTip_Android" is kept only where the name occurs in it.
        if (key.starts_with(kLoadingTipPrefix) &&
            (key.find('_') == std::string::npos || key.find(platform) != std::string::npos))
            LoadingTipKeys.push_back(key);
    }
}

void LanguageManager::SetLanguage(SystemLanguage language) {
    // This must precede LoadLanguage, which finds its asset by CurrentLanguage. The choice is
    // saved before loading, so it stands even if the bundle cannot be read and the old texts stay.
    CurrentLanguage = language;
    UseTypefaceOf(language);
    NumberText::SetLanguage(language);
    TimeFormatter::Reset();
    engine::Preferences::SetString(LanguageKey, NameOf(language));
    engine::Preferences::Save();
    LoadLanguage();
}

std::string LanguageManager::GetValue(std::string_view key) {
    return Answer(key, [&] { return I18N::GetValue(key); });
}

std::string LanguageManager::GetValue(std::string_view key, std::span<const engine::Value> args) {
    return Answer(key, [&] { return I18N::GetValue(key, args); });
}

// The lookup is passed in as a function so that it runs inside the try block: an exception while
// formatting the arguments is caught here as well, and the screen shows the key.
std::string LanguageManager::Answer(std::string_view key, const std::function<std::string()>& lookup) {
    try {
        std::string text = lookup();
        // A blank key gets the lookup's text as it is, with no warning and no fallback.
        if (IsBlank(key))
            return text;
        if (!I18N::ContainsKey(key))
            NoteMissing(key);
        // A key that is in the table but has a blank text also shows as itself, though without a
        // warning.
        return IsBlank(text) ? std::string(key) : text;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "LanguageManager.GetValue " + std::string(key));
        return std::string(key);
    }
}

bool LanguageManager::ContainsKey(std::string_view key) {
    return I18N::ContainsKey(key);
}

std::optional<std::string> LanguageManager::GetRandomLoadingTipKey(engine::Random& random) {
    // With no tips there is no valid index to draw, so the empty list is turned away before the
    // random call.
    if (LoadingTipKeys.empty())
        return std::nullopt;
    return LoadingTipKeys[static_cast<std::size_t>(random.Range(0, static_cast<int>(LoadingTipKeys.size())))];
}

std::optional<std::string> LanguageManager::GetRandomLoadingTipKey() {
    return GetRandomLoadingTipKey(engine::Random::Shared());
}

std::string LanguageManager::GetRandomLoadingTip() {
    return GetValue(GetRandomLoadingTipKey().value_or(""));
}

// With "-" as decoration, "x" becomes "-x", "x-" or "-x-". A position outside the three leaves the
// text undecorated.
std::string LanguageManager::Decorate(const std::string& text, const std::string& decoration, AppendPos pos) {
    switch (pos) {
    case AppendPos::Front:
        return decoration + text;
    case AppendPos::Rear:
        return text + decoration;
    case AppendPos::Both:
        return decoration + text + decoration;
    }
    return text;
}

// The blank is added in every language, unlike GetLanguageSpace, which depends on IsCJK.
std::string LanguageManager::GetAddSpaceValue(std::string_view key, AppendPos pos) {
    return Decorate(GetValue(key), " ", pos);
}

std::string LanguageManager::GetAddColonValue(std::string_view key, AppendPos pos) {
    return Decorate(GetValue(key), GetLanguageColon(), pos);
}

std::string LanguageManager::GetLanguageColon() {
    return GetValue(kColonKey);
}

std::string LanguageManager::GetLanguageSpace() {
    return IsCJK() ? "" : " ";
}

std::string LanguageManager::WithBracketed(const std::string& name, const std::string& text) {
    return IsCJK() ? name + "（" + text + "）" : name + " (" + text + ")";
}

bool LanguageManager::IsCJK() {
    return IsChinese() || CurrentLanguage == SystemLanguage::Japanese || CurrentLanguage == SystemLanguage::Korean;
}

// The general Chinese value counts as well: detection never takes it from the device, but a stored
// choice or SetLanguage can make it current.
bool LanguageManager::IsChinese() {
    return CurrentLanguage == SystemLanguage::ChineseSimplified ||
           CurrentLanguage == SystemLanguage::ChineseTraditional || CurrentLanguage == SystemLanguage::Chinese;
}

bool LanguageManager::IsChineseSimplified() {
    return CurrentLanguage == SystemLanguage::ChineseSimplified;
}

// The tag "b" around "Hi" gives "<b>Hi</b>"; the tag "size" with the value "20" gives
// "<size=20>Hi</size>". The value appears in the opening tag only.
std::string LanguageManager::GetRT(std::string_view text, std::string_view tag,
                                   const std::optional<std::string>& value) {
    if (!value)
        return engine::Format("<{0}>{1}</{0}>", std::string(tag), std::string(text));
    return engine::Format("<{0}={2}>{1}</{0}>", std::string(tag), std::string(text), *value);
}

std::string LanguageManager::GetRT(int number, std::string_view tag, const std::optional<std::string>& value) {
    return GetRT(std::to_string(number), tag, value);
}

std::string LanguageManager::GetRT(const engine::Value& value, engine::Color color) {
    const engine::Color32 c = engine::Color32::FromColor(color);
    // X2 pads each channel to two digits, so the length is always eight: 255, 128, 0, 255 gives
    // "FF8000FF", with alpha last.
    const std::string hex = engine::Format("{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
    return engine::Format("<color=#{0}>{1}</color>", hex, engine::Formatter::FormatValue(value, ""));
}

} // namespace Zarn
