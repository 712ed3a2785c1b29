#include "engine/assets/bundle.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/xml_element.h"
#include "engine/base/log.h"
#include "engine/device/paths.h"
#include "engine/scene/scene_fixture.h"
#include "game/core/io/des_encryption.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/config/sealed_settings.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Zarn::ABManager;

constexpr const char* kBundleKey = "WingSeal";

class ABManagerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ABManager::AssetBundleExt = ".ab";
        ABManager::UseCache = true;
        ABManager::Error.clear();
    }
    void TearDown() override {
        if (ABManager* manager = ABManager::Inst()) {
            manager->Unload();
            Frames(2);
        }
        SceneTest::TearDown();
    }

    // Writes a bundle into persistent storage and lists it in the manifest.
    void AddBundle(const std::string& name, std::vector<std::uint8_t> bytes, std::vector<std::string> dependencies = {},
                   bool encipher = false) {
        Zarn::AssetBundleBuild build{.AssetBundleName = name, .Dependency = std::move(dependencies)};
        build.Crc = engine::Bundle::PeekCrc(bytes).value_or(0);
        if (encipher)
            bytes = Zarn::DESEncryption::Encrypt(bytes, kBundleKey);
        const fs::path path = data.Path() / "Linux" / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        manifest.Builds.push_back(std::move(build));
    }
    void WriteManifest() { std::ofstream(data / "Linux/Linux.json") << manifest.ToJson(); }

    static std::vector<std::uint8_t> TemplateBundle() {
        engine::BundleWriter writer;
        const auto root = engine::XmlElement::Parse("<Object name=\"Hud\"/>", "Hud.xml");
        writer.Add("Hud.tpl", engine::SceneTemplate::FromXml(root, "Hud").Encode());
        writer.Add("appCfg.json", std::string_view("{}"));
        return writer.Write();
    }

    void LoadAll() {
        ABManager::Initialize("Linux");
        ABManager::Inst()->LoadAllAssetbundles([this] { ++finished; });
        Frames(12);
    }

    testing_support::TempFolder data, content;
    testing_support::ScopedEnv dataEnv{engine::Paths::kDataDirVariable, data.Path().string()};
    testing_support::ScopedEnv contentEnv{engine::Paths::kContentDirVariable, content.Path().string()};
    Zarn::AssetBundleManifest manifest;
    int finished = 0;
};

TEST_F(ABManagerTest, ABundleThatFailsToOpenIsLoggedAsAnErrorAndStillFinishes) {
    AddBundle("ui/prefabs.ab", TemplateBundle());
    std::vector<std::uint8_t> broken = TemplateBundle();
    broken.resize(broken.size() / 2);
    AddBundle("broken.ab", broken);
    WriteManifest();
    engine::LogCapture log;
    LoadAll();

    EXPECT_EQ(finished, 1) << "start-up does not wait for the broken bundle";
    EXPECT_TRUE(ABManager::Loaded);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "ui/prefabs.ab has been loaded successfully"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "broken.ab Loaded AssetBundle Is Null Maybe CRC Mismatch"));
    EXPECT_FALSE(log.Has(engine::LogLevel::Info, "broken.ab has been loaded successfully"));
    EXPECT_EQ(ABManager::Error, "broken.ab Loaded AssetBundle Is Null Maybe CRC Mismatch\n");
    EXPECT_TRUE(ABManager::IsAssetbundleLoaded("broken"));
    EXPECT_EQ(ABManager::LoadAsset<engine::TextAsset>("broken", "appCfg", false), nullptr);
}

TEST_F(ABManagerTest, AssetsLoadByBundleAndNameThroughTheCache) {
    AddBundle("ui/prefabs.ab", TemplateBundle());
    AddBundle("encrypted/configfile.ab", TemplateBundle(), {}, true);
    WriteManifest();
    ABManager::InitializeEncryption(kBundleKey, [](std::span<const std::uint8_t> bytes, const std::string& key) {
        return Zarn::DESEncryption::Decrypt(bytes, key);
    });
    engine::LogCapture log;
    LoadAll();
    EXPECT_EQ(log.Errors(), 0);

    const auto hud = ABManager::LoadAsset<engine::SceneTemplate>("ui/prefabs", "Hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->root.name, "Hud");
    EXPECT_EQ(ABManager::LoadAsset<engine::SceneTemplate>("ui/prefabs.ab", "Hud"), hud) << "cached";
    EXPECT_EQ(ABManager::LoadAsset<engine::TextAsset>("ui/prefabs", "Hud"), nullptr) << "cached as another type";
    const auto table = ABManager::LoadAsset<engine::TextAsset>("encrypted/configfile", "appCfg");
    ASSERT_NE(table, nullptr) << "deciphered on load";
    EXPECT_EQ(table->Text(), "{}");

    const auto async = ABManager::LoadAssetAsync<engine::SceneTemplate>("ui/prefabs", "Hud");
    Frames(3);
    EXPECT_TRUE(async->IsDone());
    EXPECT_NE(async->GetAsset(), nullptr);

    EXPECT_EQ(ABManager::LoadAsset<engine::TextAsset>("ui/prefabs", "Missing"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "There is no asset with name \"Missing\" in ui/prefabs.ab"));
    EXPECT_EQ(ABManager::LoadAsset<engine::TextAsset>("nowhere", "x"), nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "nowhere.ab not loaded"));
}

TEST_F(ABManagerTest, DependenciesOpenWithTheBundleAndShareItsReferences) {
    AddBundle("a.ab", TemplateBundle(), {"b.ab"});
    AddBundle("b.ab", TemplateBundle(), {"c.ab"});
    AddBundle("c.ab", TemplateBundle());
    WriteManifest();
    ABManager::Initialize("Linux");
    ABManager::LoadAssetBundle("a");
    EXPECT_EQ(ABManager::Dependencies["a.ab"], (std::vector<std::string>{"b.ab", "c.ab"}));
    Frame();
    Frame();
    EXPECT_EQ(ABManager::GetLoadedAssetBundle("a"), nullptr) << "c is not open yet";
    Frame();
    ASSERT_NE(ABManager::GetLoadedAssetBundle("a"), nullptr);
    ABManager::LoadAssetBundle("b");
    EXPECT_EQ(ABManager::LoadedAssetBundles["b.ab"]->ReferencedCount, 2);
    ABManager::UnloadAssetBundle("a");
    EXPECT_FALSE(ABManager::IsAssetbundleLoaded("a"));
    EXPECT_EQ(ABManager::LoadedAssetBundles["b.ab"]->ReferencedCount, 1);
    EXPECT_FALSE(ABManager::IsAssetbundleLoaded("c"));
}

TEST(SealedSettings, DecipherUnderTheBuildKey) {
    testing_support::TempFolder content;
    testing_support::ScopedEnv contentEnv{engine::Paths::kContentDirVariable, content.Path().string()};
    fs::create_directories(content.Path() / "resources");
    fs::copy_file(fs::path(CW_SOURCE_DIR) / "content/resources/PlumVest.json", content / "resources/PlumVest.json");
    Zarn::SealedSettings::Reset();
    EXPECT_EQ(Zarn::SealedSettings::Key(), "PlumVest");
    EXPECT_EQ(Zarn::SealedSettings::AssetBundle(), kBundleKey);
    EXPECT_EQ(Zarn::SealedSettings::Http(), "http://127.0.0.1:8588");
    EXPECT_EQ(Zarn::SealedSettings::UpdateConfig(), "update");
    Zarn::SealedSettings::Reset();
}

} // namespace
