/*
 * Checks how a language is chosen and how keys become text. Detection runs on its own over a table
 * of stored choices and device locales, since it takes all its input as arguments. The other tests
 * work through static state, namely the text table, the current language, the loading tip keys,
 * the build configuration and the time formatter, so the fixture resets these before and after
 * each one. The last test follows the shipped content through a launch, a choice, a restart and a
 * bundle load, and its steps depend on that order.
 */
#include "game/ui/pages/i18n/language_manager.h"

#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/core/time/time_formatter.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/config/game_config.h"
#include "game/support/kept_build_config.h"
#include "game/ui/pages/i18n/i18n.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Zarn {
namespace {

using engine::SystemLanguage;
using Device = LanguageManager::DeviceLocale;

/// Each test starts from an empty table in English, with a preference store of its own, and
/// leaves the build configuration as it found it.
class LanguageTest : public SceneTest {
protected:
    // The members are built before SetUp runs, so the data folder variable already points at the
    // temporary folder when the preferences reload.
    void SetUp() override {
        engine::Preferences::Reload();
        SceneTest::SetUp();
        Reset();
    }
    void TearDown() override {
        Reset();
        SceneTest::TearDown();
        engine::Preferences::Reload();
    }
    static void Reset() {
        // A null dictionary empties the table. Loading from a string would only add to the texts
        // already there.
        I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
        LanguageManager::CurrentLanguage = SystemLanguage::English;
        LanguageManager::LoadingTipKeys.clear();
        GameConfig::Load(R"({"Platform": "Overseas", "Region": "Global"})");
        TimeFormatter::Reset();
    }

    // Declared first, so it is built before SetUp loads a configuration and destroyed after the
    // other members.
    testing_support::KeptBuildConfig kept;
    testing_support::TempFolder data;
    // Must stay below the folder, because its initialiser reads data.Path(). Destruction runs the
    // other way, so the variable's scope ends before the folder's.
    testing_support::ScopedEnv dataEnv{engine::Paths::kDataDirVariable, data.Path().string()};
};

TEST(LanguageDetection, StoredChoiceThenDeviceThenDefault) {
    struct Case {
        std::optional<std::string> stored;
        bool autoDetect;
        SystemLanguage fallback;
        Device device;
        SystemLanguage expected;
        // Rows that leave this out get false from aggregate initialisation, so they also check
        // that the stored choice is kept.
        bool dropStored;
    };
    // A stored name comes first, then the device if detection is on, then the fallback. Device
    // Chinese is split by region: "hk" in small letters gives Traditional, and TW gives it only
    // with the locale's last flag set. Dutch on the device yields the fallback. A stored name that
    // is no language, such as Klingon, is dropped and gives English, not the device's German.
    const Case cases[] = {
        {{}, true, SystemLanguage::English, {SystemLanguage::Chinese, "hk", true}, SystemLanguage::ChineseTraditional},
        {{}, true, SystemLanguage::English, {SystemLanguage::Chinese, "TW", true}, SystemLanguage::ChineseTraditional},
        {{}, true, SystemLanguage::English, {SystemLanguage::Chinese, "CN", true}, SystemLanguage::ChineseSimplified},
        {{}, true, SystemLanguage::English, {SystemLanguage::Chinese, "TW", false}, SystemLanguage::ChineseSimplified},
        {{}, true, SystemLanguage::English, {SystemLanguage::Dutch, "NL", false}, SystemLanguage::English},
        {{},
         true,
         SystemLanguage::ChineseSimplified,
         {SystemLanguage::Dutch, "", false},
         SystemLanguage::ChineseSimplified},
        {{}, false, SystemLanguage::English, {SystemLanguage::German, "DE", false}, SystemLanguage::English},
        {{}, true, SystemLanguage::English, {SystemLanguage::German, "DE", false}, SystemLanguage::German},
        {"Korean", true, SystemLanguage::English, {SystemLanguage::German, "DE", false}, SystemLanguage::Korean},
        // A stored choice wins unchecked, even one the language page does not offer.
        {"Dutch", true, SystemLanguage::English, {SystemLanguage::German, "DE", false}, SystemLanguage::Dutch},
        {"Klingon",
         true,
         SystemLanguage::English,
         {SystemLanguage::German, "DE", false},
         SystemLanguage::English,
         true},
    };
    for (const Case& c : cases) {
        const auto detection = LanguageManager::Detect(c.stored, c.autoDetect, c.fallback, c.device);
        EXPECT_EQ(detection.language, c.expected)
            << c.stored.value_or("-") << " " << static_cast<int>(c.device.language);
        EXPECT_EQ(detection.dropStored, c.dropStored);
    }
}

TEST_F(LanguageTest, LookupsFormatDecorateAndFallBackToTheKey) {
    // In this raw string the JSON escape leaves a backslash and an n in the table, two characters
    // rather than a line break. The lookup with arguments turns them into a break, the plain one
    // does not.
    I18N::LoadLanguage(R"({"Two": "first\\nsecond", "Pair": "{0} and {1}", "Blank": "  ", "Title": "Hangar",
                           "LoadingTip1": "a", "LoadingTip_China1": "b", "LoadingTipX_Amazon": "c"})");
    // Starts after the load, so only the lookups below are counted. A missing key or a blank text
    // gives back the key without an exception entry; "Pair" with one argument for two places also
    // gives the key, but logs one.
    engine::LogCapture log;
    struct Case {
        std::string key;
        std::vector<engine::Value> args;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"", {}, ""},
        {"Missing", {}, "Missing"},
        {"Missing", {engine::Value(1)}, "Missing"},
        {"   ", {}, "   "},
        {"Blank", {}, "Blank"},
        {"Two", {}, "first\nsecond"},
        {"Two", {engine::Value(1)}, "first\nsecond"},
        {"Pair", {engine::Value(1), engine::Value(std::string("two"))}, "1 and two"},
        {"Pair", {engine::Value(1)}, "Pair"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageManager::GetValue(c.key, std::span<const engine::Value>(c.args)), c.expected) << c.key;
    EXPECT_EQ(log.Count(engine::LogLevel::Exception), 1) << "only the short argument list is a failure";
    EXPECT_EQ(LanguageManager::GetValue("Two"), "first\\nsecond") << "the plain lookup keeps the text as written";
    EXPECT_EQ(LanguageManager::GetValue(""), "");
    EXPECT_EQ(LanguageManager::GetValue("Missing"), "Missing");

    EXPECT_EQ(LanguageManager::GetAddColonValue("Title"), "Hangar:");
    // Until now ":" was itself a missing key and so showed as itself. With an entry of its own,
    // the language's full-width colon takes its place.
    I18N::AddKV(":", "：");
    EXPECT_EQ(LanguageManager::GetAddColonValue("Title", AppendPos::Both), "：Hangar：");
    // The default side differs: the colon goes after the text, the blank before it.
    EXPECT_EQ(LanguageManager::GetAddSpaceValue("Title"), " Hangar");
    EXPECT_EQ(LanguageManager::GetRT("Hangar", "color", std::string("#FF0000")), "<color=#FF0000>Hangar</color>");
    EXPECT_EQ(LanguageManager::GetRT(7, "b"), "<b>7</b>");
    // A colour given as numbers is written as eight hex digits with alpha last, so opaque red
    // becomes FF0000FF. A colour given as a string goes into the tag unchanged.
    EXPECT_EQ(LanguageManager::GetRT(engine::Value(5), engine::Color{1.0f, 0.0f, 0.0f, 1.0f}),
              "<color=#FF0000FF>5</color>");

    // With platform and region both China, the plain tip and the China tip are gathered and the
    // Amazon one is left out.
    GameConfig::Load(R"({"Platform": "China", "Region": "China"})");
    LanguageManager::InstAC()->GetAllLoadingTipKey();
    EXPECT_EQ(LanguageManager::LoadingTipKeys, (std::vector<std::string>{"LoadingTip1", "LoadingTip_China1"}));
    // With a single key the pick is the same whatever the seed.
    LanguageManager::LoadingTipKeys = {"LoadingTip1"};
    engine::Random random(7);
    EXPECT_EQ(LanguageManager::GetRandomLoadingTipKey(random), "LoadingTip1");
    // An empty list has nothing to pick from and must give an empty text.
    LanguageManager::LoadingTipKeys.clear();
    EXPECT_EQ(LanguageManager::GetRandomLoadingTip(), "");
}

TEST_F(LanguageTest, OnlyChineseJapaneseAndKoreanSetNoBlanks) {
    for (const auto& [language, name] : LanguageManager::SupportedLanguages()) {
        LanguageManager::CurrentLanguage = language;
        // The loop covers each supported language, so a new one that is written without blanks has
        // to be added to this condition too.
        const bool cjk = language == SystemLanguage::ChineseSimplified ||
                         language == SystemLanguage::ChineseTraditional || language == SystemLanguage::Japanese ||
                         language == SystemLanguage::Korean;
        EXPECT_EQ(LanguageManager::GetLanguageSpace(), cjk ? "" : " ") << name;
        EXPECT_EQ(LanguageManager::WithBracketed("Sparrow", "Balance"),
                  cjk ? "Sparrow（Balance）" : "Sparrow (Balance)")
            << name;
    }
}

TEST_F(LanguageTest, BuiltInTextsAddToTheTableAndStopAtATextThatIsNoString) {
    I18N::AddKV("Old", "kept");
    I18N::LoadLanguage(R"({"A": "1", "Null": null})");
    // Entries go in one by one and are not rolled back: "B" stays, the number under "C" throws,
    // and "D" never arrives, so its lookup below returns the key. The null loaded before is no
    // error and also reads back as its key.
    EXPECT_THROW(I18N::LoadLanguage(R"({"B": "2", "C": 3, "D": "4"})"), engine::InvalidCastError);
    // Text that cannot be parsed neither throws nor disturbs the table, as "Old" and "B" show.
    I18N::LoadLanguage("not json");
    EXPECT_EQ(I18N::GetValue("Old"), "kept");
    EXPECT_EQ(I18N::GetValue("B"), "2");
    EXPECT_EQ(I18N::GetValue("D"), "D");
    EXPECT_EQ(LanguageManager::GetValue("Null"), "Null");
}

// The shipped content: a choice made in the game is stored, survives a restart, and the texts
// (also the names built from codes and the time units) come back in that language, first from the
// built-in files and then from the language bundle.
TEST_F(LanguageTest, AChosenLanguagePersistsAndItsTextsComeBack) {
    testing_support::ScopedEnv content{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    // Fixes the locale, so the first launch does not depend on the machine running the test.
    testing_support::ScopedEnv locale{"LANGUAGE", "en_GB"};
    engine::GameObject& launch = engine::GameObject::Create("Level0");
    // Adding the component is enough to load the built-in texts; the plane's name is there without
    // a frame in between.
    LanguageManager& manager = launch.AddComponent<LanguageManager>();
    EXPECT_EQ(LanguageManager::CurrentLanguage, SystemLanguage::English);
    EXPECT_EQ(LocalizeUtils::GetPlaneName("C01"), "Sparrow");

    manager.SetLanguage(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(engine::Preferences::GetString(LanguageManager::LanguageKey), "ChineseSimplified");

    // A restart: the process forgets everything but what was saved.
    engine::Object::Destroy(&launch);
    // Lets the destroyed launch object go before the static state is wiped.
    Frame();
    engine::Preferences::Reload();
    // This puts the language back to English and empties the table, so Chinese after the second
    // launch can only come from the stored choice.
    Reset();
    engine::GameObject::Create("Level0").AddComponent<LanguageManager>();
    EXPECT_EQ(LanguageManager::CurrentLanguage, SystemLanguage::ChineseSimplified);
    // The plane's Chinese name and the time show the language came back.
    EXPECT_EQ(LocalizeUtils::GetPlaneName("C01"), "麻雀");
    EXPECT_EQ(TimeFormatter::FormatTime(86400 + 3600, TimeFormatter::TimeUnitType::t2), "1天1小时");

    // The launch copies the shipped bundle manifest into the data folder before it loads.
    I18N::LoadLanguage(std::shared_ptr<LanguageDictionary>());
    // The table has just been emptied, so the texts checked from here on cannot be left over from
    // the built-in files.
    std::filesystem::create_directories(data.Path() / "Linux");
    std::filesystem::copy_file(std::filesystem::path(CW_BUILD_CONTENT_DIR) / "Linux" / "Linux.json",
                               data.Path() / "Linux" / "Linux.json");
    ABManager::AssetBundleExt = ".ab";
    ABManager::Initialize("Linux");
    ABManager::Inst()->LoadAllAssetbundles([] {});
    Frames(12);
    // The bundles load over the frames above, and the language table is read only after them.
    LanguageManager::Inst()->LoadLanguage();
    EXPECT_EQ(LanguageManager::GetValue("Monday"), "星期一");
    // Another language shows its own table's texts.
    LanguageManager::Inst()->SetLanguage(SystemLanguage::German);
    EXPECT_EQ(LanguageManager::GetValue("Monday"), "Montag");
    // Reset does not reach the bundle manager, so its bundles are unloaded here.
    ABManager::Inst()->Unload();
    Frames(2);
}

} // namespace
} // namespace Zarn
