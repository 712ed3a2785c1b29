/*
 * Checks which artwork the loading screens choose and how large the logo is drawn. The choice is
 * tested through static functions that need no scene. The size is tested in a scene with a picture
 * written to a temporary content folder.
 */
#include "engine/device/paths.h"
#include "engine/render/image.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/rect_transform.h"
#include "game/startup/scenes/game_loading_bkg_binding.h"
#include "game/startup/scenes/game_logo_binding.h"
#include "support/temp_folder.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using Language = engine::SystemLanguage;

TEST(LoadingArt, TheLogoFollowsTheEditionThenTheLanguageAndTheBackgroundTheScene) {
    struct Case {
        bool vantrel;
        Language language;
        const char* logo;
    };
    // The first row pairs the edition flag with simplified Chinese to show that the edition wins
    // over the language. Chinese and ChineseSimplified share one logo, and a language without its
    // own, such as Japanese, gets the English one.
    for (const Case& c :
         {Case{true, Language::ChineseSimplified, "LoadingIcon_Vantrel"},
          Case{false, Language::Chinese, "LoadingIcon_SCH"},
          Case{false, Language::ChineseSimplified, "LoadingIcon_SCH"},
          Case{false, Language::ChineseTraditional, "LoadingIcon_TCH"},
          Case{false, Language::Japanese, "LoadingIcon_EN"}, Case{false, Language::English, "LoadingIcon_EN"}})
        EXPECT_EQ(Zarn::GameLogoBinding::LogoName(c.vantrel, c.language), c.logo) << static_cast<int>(c.language);

    // Level1 keeps its own picture even with the flag set, whereas Level0 switches to the
    // edition's picture.
    EXPECT_EQ(Zarn::GameLoadingBKGBinding::PictureName("Level1", true), "Loading/Sign");
    EXPECT_EQ(Zarn::GameLoadingBKGBinding::PictureName("Level0", true), "Loading/Loading_Vantrel");
    EXPECT_EQ(Zarn::GameLoadingBKGBinding::PictureName("Level3", false), "Loading/Loading_2436x1450");
}

class LogoOnScreen : public SceneTest {};

// The built-in logo shows at its own pixel size times the scale, on its first frame.
TEST_F(LogoOnScreen, TheLogoTakesItsOwnSizeTimesTheScale) {
    testing_support::TempFolder content;
    testing_support::ScopedEnv folder{engine::Paths::kContentDirVariable, content.Path().string()};
    // The picture must exist before the first frame looks for it. Only the English logo is
    // written, so the test depends on the language and edition leading to that name.
    std::filesystem::create_directories(content.Path() / "resources" / "Logo");
    engine::Image picture;
    picture.width = 40;
    picture.height = 20;
    // Four bytes per pixel, 40 * 20 * 4 = 3200 in all, each 255, which makes an opaque white
    // picture.
    picture.rgba.assign(40 * 20 * 4, 255);
    picture.SavePng((content.Path() / "resources" / "Logo" / "LoadingIcon_EN.png").string());

    engine::GameObject& object = engine::GameObject::Create("Emblem");
    engine::RawImage& image = object.AddComponent<engine::RawImage>();
    Zarn::GameLogoBinding& logo = object.AddComponent<Zarn::GameLogoBinding>();
    logo.Logo = &image;
    // The two factors differ so that swapped axes would show: 40 * 0.5 = 20 wide and 20 * 2 = 40
    // high.
    logo.Scale = {0.5f, 2.0f};
    Frame();
    // Stops here if no picture was loaded, since the size below is derived from it.
    ASSERT_TRUE(image.GetTexture());
    const engine::Rect rect = engine::RectTransform::Of(object).GetRect();
    EXPECT_EQ((engine::Vector2{rect.width, rect.height}), (engine::Vector2{20, 40}));
}

} // namespace
