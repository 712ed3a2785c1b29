/*
 * Checks which picture an image binding shows and what size its rectangle then takes. Fake loaders
 * stand in for the asset system: they build sprites from names that spell out their size and note
 * what was asked for. The loaders are static and so shared by the bindings, which is why they are
 * set before a test makes its controls and cleared after it. The last test reads real PNG files
 * from a temporary folder instead.
 */
#include "engine/device/paths.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/built_in_pictures.h"
#include "game/ui/binding/view_image_binding.h"
#include "game/ui/binding/view_raw_image_binding.h"
#include "game/ui/binding/view_state_image_bindings.h"
#include "support/temp_folder.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

/// Sprites named "w x h" of that many pixels at 200 pixels per unit (2 on a plain canvas).
class ImageBindingTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        ViewImageBinding::SpriteLoader = [this](const std::string& name, const std::string& bundle) {
            // Noted before the name is parsed, so requests that yield no sprite are listed as
            // well.
            asked.push_back(name + "@" + bundle);
            float w = 0, h = 0;
            // Both numbers must be read; "" and "no such sprite" give an empty pointer, which
            // plays the part of a missing asset.
            if (std::sscanf(name.c_str(), "%f x %f", &w, &h) != 2)
                return std::shared_ptr<engine::Sprite>();
            return engine::Sprite::Create(engine::Vector2{w, h}, {0, 0, w, h}, {0.5f, 0.5f}, 200.0f);
        };
        // Looks up SpriteLoader at the time of the call, so runtime requests land in the same
        // list, marked "@runtime".
        ViewRuntimeImageBinding::RuntimeSpriteLoader = [](const std::string& name) {
            return ViewImageBinding::SpriteLoader(name, "runtime");
        };
    }
    void TearDown() override {
        // The loader captures this fixture, so it must not stay in the static member once the
        // fixture is gone.
        ViewImageBinding::SpriteLoader = nullptr;
        ViewRuntimeImageBinding::RuntimeSpriteLoader = nullptr;
        // SetUp does not set the two raw image loaders; one test does, and they are cleared here
        // for all.
        ViewRawImageBinding::TextureLoader = nullptr;
        ViewRawImageBinding::TextureSizeLoader = nullptr;
        ControlsTest::TearDown();
    }
    static engine::Vector2 Size(const engine::Component& control) {
        // Takes the resulting rectangle rather than the size delta, which equals the size only
        // when the anchors coincide.
        const engine::Rect rect = engine::RectTransform::Of(control.GetGameObject()).GetRect();
        return {rect.width, rect.height};
    }

    std::vector<std::string> asked;
};

TEST_F(ImageBindingTest, ASpriteTakesItsOwnSizeTimesTheScale) {
    model.SetName("200 x 100");
    auto& whole = Control<ViewImageBinding, engine::UIImage>("Name");
    auto& half = Control<ViewImageBinding, engine::UIImage>("Name", [](auto& b) { b.Scale = {0.5f, 0.5f}; });
    auto& sliced = Control<ViewImageBinding, engine::UIImage>("Name");
    // Type and size are set before the frame runs, so the (7, 7) checked below has to survive the
    // binding's work.
    sliced.Image->SetType(engine::UIImage::Type::Sliced);
    engine::RectTransform::Of(sliced.GetGameObject()).SetSizeDelta({7, 7});
    Frame();
    EXPECT_EQ(Size(*whole.Image), (engine::Vector2{100, 50}));
    EXPECT_EQ(Size(*half.Image), (engine::Vector2{50, 25}));
    EXPECT_EQ(Size(*sliced.Image), (engine::Vector2{7, 7})) << "a sliced image keeps its size";
    EXPECT_EQ(asked.front(), "200 x 100@");
    // The scale applies to the sprite's own 100 x 50, giving 200 x 100. Applied to the current 50
    // x 25 it would give only 100 x 50.
    half.UpdateScale(2.0f);
    EXPECT_EQ(Size(*half.Image), (engine::Vector2{200, 100}));
}

TEST_F(ImageBindingTest, ACustomSizeMayKeepTheSpritesAspectOnOneAxis) {
    model.SetName("200 x 100");
    auto& fixed = Control<ViewImageBinding, engine::UIImage>("Name", [](auto& b) {
        b.MakePixelPerfect = false;
        b.UseCustomSize = true;
        b.FixedLength = true;
    });
    auto& tall = Control<ViewImageBinding, engine::UIImage>("Name", [](auto& b) {
        b.MakePixelPerfect = false;
        b.UseCustomSize = true;
        b.FixedLength = true;
        b.FixedAxis = engine::RectTransform::Axis::Vertical;
        b.Scale = {1, 2};
    });
    Frame();
    // The sprite is twice as wide as high, so a width of 100 brings a height of 50.
    EXPECT_EQ(Size(*fixed.Image), (engine::Vector2{100, 50}));
    // Here the height leads: 100 times the vertical scale of 2 is 200, and the aspect makes the
    // width 400.
    EXPECT_EQ(Size(*tall.Image), (engine::Vector2{400, 200}));
}

TEST_F(ImageBindingTest, NothingToLoadKeepsThePicture) {
    model.SetName("200 x 100");
    auto& image = Control<ViewImageBinding, engine::UIImage>("Name");
    Frame();
    const auto shown = image.Image->GetSprite();
    // Two ways to end up without a sprite: an empty name, and a name for which the loader returns
    // nothing. The change is checked at once, without another frame.
    for (const char* name : {"", "no such sprite"}) {
        model.SetName(name);
        EXPECT_EQ(image.Image->GetSprite(), shown) << name;
    }
    // The third way is to have no loader at all, even though the new name would be a good one.
    ViewImageBinding::SpriteLoader = nullptr;
    model.SetName("10 x 10");
    EXPECT_EQ(image.Image->GetSprite(), shown);
}

TEST_F(ImageBindingTest, StatesAndIndicesPickTheirSpriteAndScale) {
    auto& state = Control<ViewRuntimeActiveImageBinding, engine::UIImage>("Open", [](auto& b) {
        b.ActivePath = "40 x 40";
        b.DeactivePath = "80 x 20";
        b.DeactiveScale = {2, 2};
    });
    auto& empty = Control<ViewActiveImageBinding, engine::UIImage>("Open", [](auto& b) { b.ActivePath = "40 x 40"; });
    auto& index = Control<ViewIndexActiveImageBinding, engine::UIImage>(
        "Level", [](auto& b) { b.ImagePaths = {"20 x 20", "60 x 60"}; });
    auto& button = Control<ViewButtonSpriteInteractableBinding, engine::UIImage, engine::Button>(
        "Open", [](auto& b) { b.ActivePath = "40 x 40"; });
    Frame();
    // Open starts false, so the 80 x 20 sprite is shown: 40 x 10 at its own size, doubled by
    // DeactiveScale.
    EXPECT_EQ(Size(*state.Image), (engine::Vector2{80, 20}));
    // The runtime control was made first, so its request heads the list.
    EXPECT_EQ(asked.front(), "80 x 20@runtime");
    EXPECT_FALSE(empty.Image->GetSprite()) << "no name for the false state";
    // This binding also drives the button: false makes it not interactable.
    EXPECT_FALSE(button.Button->IsInteractable());
    model.SetOpen(true);
    EXPECT_EQ(Size(*state.Image), (engine::Vector2{20, 20}));
    const auto shown = empty.Image->GetSprite();
    model.SetOpen(false);
    EXPECT_EQ(empty.Image->GetSprite(), shown) << "an empty name keeps the previous picture";
    model.SetLevel(9);
    // Index 9 is past the two paths and falls to the last one, 60 x 60, which is 30 x 30 on the
    // canvas.
    EXPECT_EQ(Size(*index.Image), (engine::Vector2{30, 30}));
}

TEST_F(ImageBindingTest, ARawImageSizesFromTheTextureOrTheSizeTable) {
    ViewRawImageBinding::TextureLoader = [](const std::string& name, const std::string&) {
        return name == "Hangar" ? std::make_shared<engine::Texture2D>(64, 32) : nullptr;
    };
    ViewRawImageBinding::TextureSizeLoader = [](const std::string& name) {
        // A zero size means the table has no entry for the name.
        return name == "Hangar" ? engine::Vector2{} : engine::Vector2{1, 1};
    };
    model.SetName("Hangar");
    auto& plain = Control<ViewRawImageBinding, engine::RawImage>("Name");
    auto& compressed = Control<ViewRawImageBinding, engine::RawImage>("Name", [](auto& b) {
        b.TextureCompressed = true;
        b.Scale = {0.5f, 0.5f};
    });
    Frame();
    EXPECT_EQ(Size(*plain.RawImage), (engine::Vector2{64, 32}));
    EXPECT_EQ(Size(*compressed.RawImage), (engine::Vector2{32, 16})) << "not in the table: its own pixels";
    ViewRawImageBinding::TextureSizeLoader = [](const std::string&) { return engine::Vector2{300, 100}; };
    // Passing through an empty name makes the next call a real change, so the picture is sized
    // again with the new table: 300 x 100 halved is 150 x 50.
    model.SetName("");
    model.SetName("Hangar");
    EXPECT_EQ(Size(*compressed.RawImage), (engine::Vector2{150, 50}));
}

TEST_F(ImageBindingTest, BuiltInPicturesComeFromTheResourcesAndStayInsideThem) {
    testing_support::TempFolder content;
    // Points the content folder at the temporary one for this test. Locals are destroyed in
    // reverse order, so this override ends before the folder object does.
    testing_support::ScopedEnv folder{engine::Paths::kContentDirVariable, content.Path().string()};
    std::filesystem::create_directories(content.Path() / "resources");
    engine::Image picture;
    picture.width = 6;
    picture.height = 4;
    // Four bytes for each of the 24 pixels, with the same value throughout.
    picture.rgba.assign(6 * 4 * 4, 200);
    picture.SavePng((content.Path() / "resources" / "Badge.png").string());
    // A valid picture just above the resources folder, so the refusals below are due to the path
    // and not to a file that does not exist.
    picture.SavePng((content.Path() / "Outside.png").string());
    std::filesystem::create_directories(content.Path() / "resources" / "Logo");
    picture.SavePng((content.Path() / "resources" / "Logo" / "Mark.png").string());

    model.SetName("Badge");
    auto& image = Control<ViewResourcesImageBinding, engine::UIImage>("Name");
    Frame();
    ASSERT_TRUE(image.Image->GetSprite());
    // One canvas unit per pixel here, whereas the fake sprites take half a unit.
    EXPECT_EQ(Size(*image.Image), (engine::Vector2{6, 4}));
    EXPECT_EQ(BuiltInPictures::Sprite("Badge"), image.Image->GetSprite()) << "read once and kept";
    ASSERT_TRUE(BuiltInPictures::Texture("Logo/Mark")) << "a picture in a folder";
    EXPECT_EQ(BuiltInPictures::Texture("Logo/Mark")->Width(), 6);
    // Several of these would lead to an existing file if handed to the file system as they are.
    // Steps upward, a leading slash, doubled or backward slashes and a leading dot are all
    // refused, as are an unknown and an empty name.
    for (const char* name : {"../Outside", "Logo/../../Outside", "/Outside", "Logo//Mark", "Logo\\Mark", ".Logo/Mark",
                             "NoSuchPicture", ""})
        EXPECT_FALSE(BuiltInPictures::Texture(name)) << name;
}

} // namespace
} // namespace Zarn::testing
