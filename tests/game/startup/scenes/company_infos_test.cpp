/*
 * Checks the publisher's notice and the legal addresses, first parsed from literal JSON and then
 * loaded from the shipped asset bundles. The bundle tests drive real pages and read the log to see
 * which address a click opened. Language and platform are process-wide settings, so the code that
 * changes them saves the old value and puts it back.
 */
#include "game/startup/company_infos.h"

#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/device/preferences.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/config/game_config.h"
#include "game/startup/login/pop_page_agreement.h"
#include "game/startup/scenes/select_server_page.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Zarn {
namespace {

using engine::SystemLanguage;

TEST(CompanyInfosTest, AddressesFollowTheLanguageAndMistypedFieldsStayEmpty) {
    // The number 7 stands where a text is expected; parsing still succeeds and only that one field
    // ends up empty.
    const auto infos = CompanyInfos::FromJson(
        R"({"PublishNotice": "notice", "AgreementInfo_CH": "https://a/zh", "AgreementInfo_EN": "https://a/en",
            "PolicyInfo_CH": "https://p/zh", "PolicyInfo_EN": 7, "PermissionInfo_EN": "https://r/en"})");
    ASSERT_TRUE(infos);
    // Saved because the language is a static shared by the whole process; the last lines of the
    // test restore it.
    const SystemLanguage before = LanguageManager::CurrentLanguage;
    struct Case {
        SystemLanguage language;
        const char* agreement;
    };
    // Only simplified Chinese takes the _CH address. Traditional Chinese gets the _EN one, like
    // English.
    for (const Case c :
         {Case{SystemLanguage::ChineseSimplified, "https://a/zh"},
          Case{SystemLanguage::ChineseTraditional, "https://a/en"}, Case{SystemLanguage::English, "https://a/en"}}) {
        LanguageManager::CurrentLanguage = c.language;
        EXPECT_EQ(infos->AgreementInfoUrl(), c.agreement) << static_cast<int>(c.language);
    }
    // The loop left the language at English, so this reads the mistyped PolicyInfo_EN. The result
    // is empty and does not fall back to the valid PolicyInfo_CH.
    EXPECT_EQ(infos->PolicyInfoUrl(), "");
    EXPECT_EQ(infos->PermissionInfoUrl(), "https://r/en");
    LanguageManager::CurrentLanguage = before;
    // Valid JSON whose top level is not an object gives no result at all, unlike a single bad
    // field.
    EXPECT_FALSE(CompanyInfos::FromJson("[1, 2]"));
}

/// The shipped bundles opened from the build's content, as the launch opens them.
class ShippedSettingsTest : public SceneTest {
protected:
    void SetUp() override {
        // Both environment variables are fixture members and therefore already set here, so
        // everything from this reload on runs against the temporary data folder and the build's
        // content.
        engine::Preferences::Reload();
        SceneTest::SetUp();
        _platform = GameConfig::GetPlatform();
        std::filesystem::create_directories(data.Path() / "Linux");
        // The bundle list has to be in the data folder before the manager is initialized for
        // "Linux" below.
        std::filesystem::copy_file(std::filesystem::path(CW_BUILD_CONTENT_DIR) / "Linux" / "Linux.json",
                                   data.Path() / "Linux" / "Linux.json");
        ABManager::AssetBundleExt = ".ab";
        ABManager::Initialize("Linux");
        ABManager::Inst()->LoadAllAssetbundles([] {});
        // The load is given an empty callback, so nothing signals its end; these frames give it
        // time to finish before a test asks for settings.
        Frames(30);
        // Added after the bundles are loaded, so the collected text starts with what the test
        // itself causes.
        _logs = engine::Log::AddListener([this](const engine::LogEntry& entry) { logged += entry.message + "\n"; });
    }
    void TearDown() override {
        engine::Log::RemoveListener(_logs);
        ABManager::Inst()->Unload();
        Frames(2);
        GameConfig::SetPlatform(_platform);
        SceneTest::TearDown();
        engine::Preferences::Reload();
    }

    testing_support::TempFolder data;
    testing_support::ScopedEnv dataEnv{engine::Paths::kDataDirVariable, data.Path().string()};
    testing_support::ScopedEnv contentEnv{engine::Paths::kContentDirVariable, CW_BUILD_CONTENT_DIR};
    std::string logged;

private:
    int _logs = 0;
    Platform _platform{};
};

// The server page of a Chinese distribution carries the publisher's notice from the settings
// bundle, a store build does not; both open the agreement's address on the web, or show the
// agreement in the game where the build has no address for it.
TEST_F(ShippedSettingsTest, TheServerPageShowsTheNoticeOnChineseBuildsAndOpensTheAgreement) {
    const auto shipped = CompanyInfos::Load();
    ASSERT_TRUE(shipped) << logged;
    EXPECT_FALSE(shipped->PublishNotice.empty());
    // An address may be missing, but one that is present must use https. The failing text is
    // printed to show which one broke the rule.
    for (const std::string* address :
         {&shipped->AgreementInfo_CH, &shipped->AgreementInfo_EN, &shipped->PolicyInfo_CH, &shipped->PolicyInfo_EN,
          &shipped->PermissionInfo_CH, &shipped->PermissionInfo_EN})
        EXPECT_TRUE(address->empty() || address->starts_with("https://")) << *address;

    for (const auto platform : {Platform::Official, Platform::GooglePlay}) {
        GameConfig::SetPlatform(platform);
        engine::GameObject& object = engine::GameObject::Create("SelectServerPage");
        object.AddComponent<RootModelView>();
        auto& page = object.AddComponent<ZarnGUI::SelectServerPage>();
        page.ShowTip();
        // Official stands for the Chinese distribution and GooglePlay for the store build, so this
        // one flag decides both the expected notice and the visibility below.
        const bool chinese = platform == Platform::Official;
        EXPECT_EQ(page.Tip(), chinese ? shipped->PublishNotice : "");
        EXPECT_EQ(page.CADPAVisible(), chinese);
        // Cleared before the click, so an address logged earlier, or in the previous round of the
        // loop, cannot satisfy the search.
        logged.clear();
        page.ClickAgreement();
        // The English address is expected on both platforms, because the page follows the language
        // and not the distribution. The test therefore needs a current language other than
        // simplified Chinese.
        const std::string opened =
            shipped->AgreementInfo_EN.empty() ? "showing the user agreement in the game" : shipped->AgreementInfo_EN;
        EXPECT_NE(logged.find(opened), std::string::npos) << logged;
    }
}

// A link of the common guide that names an outside service opens that service's policy; an id
// the table lacks does nothing.
TEST_F(ShippedSettingsTest, AgreementLinksOfOutsideServicesOpenTheirPolicies) {
    const auto& links = ZarnGUI::PopPage_Agreement::Links();
    // Size and both ends pin the order of the table, which matters because the click below is
    // checked against the entry at index 5.
    ASSERT_EQ(links.size(), 21u);
    EXPECT_EQ(links.front().first, "WeixinLink");
    EXPECT_EQ(links.back().first, "ShareKitLink");
    engine::GameObject& object = engine::GameObject::Create("PopPage_Agreement");
    object.AddComponent<RootModelView>();
    auto& page = object.AddComponent<ZarnGUI::PopPage_Agreement>();
    page.OnClickLink(engine::ValueList{engine::Value(std::string("CrashReporterLink"))});
    EXPECT_NE(logged.find(links[5].second), std::string::npos) << logged;
    logged.clear();
    page.OnClickLink(engine::ValueList{engine::Value(std::string("NoSuchLink"))});
    // Looking for any https address, instead of one known link, also catches an unknown id that
    // opens some other entry.
    EXPECT_EQ(logged.find("https://"), std::string::npos) << logged;
}

} // namespace
} // namespace Zarn
