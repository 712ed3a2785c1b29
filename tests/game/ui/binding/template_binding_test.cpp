/*
 * Checks a whole page end to end: XML is expanded by the shared theme, instantiated under a
 * canvas, bound to a shop model and read back as the texts on screen. The list on the page gets
 * its rows from a second template through a static loader hook that the fixture installs. The page
 * is checked once as first bound and once after a round of model changes. It is then rendered and
 * saved as a picture, which no check compares.
 */
#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/assets/theme.h"
#include "engine/assets/xml_element.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "game/ui/binding/root_model_view.h"
#include "game/ui/binding/text_binding.h"
#include "game/ui/binding/view_item_collection_binding.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/game/ui/binding/binding_models.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

namespace fs = std::filesystem;

// The screen, the camera's texture and the overlay pass all use this one size.
constexpr int kWidth = 960;
constexpr int kHeight = 540;

// A page written as a template would be: the shorthands of the shared theme over a shop model.
constexpr const char* kShopPage = R"(<Object name="ShopPage">
  <RectTransform _sizeDelta="1600,900"/>
  <PageModel context="Zarn::testing::ShopModel"/>
  <VerticalLayoutGroup _spacing="16" _childControlHeight="false" _childForceExpandHeight="false"/>
  <Object name="Title"><RectTransform _sizeDelta="1500,100"/><Text _fontSize="72"/>
    <BindText path="Title" format="$ShopTitle$: {0}"/></Object>
  <Object name="Price"><RectTransform _sizeDelta="1500,70"/><Text _fontSize="52"/>
    <BindText path="Price" format="{0:N0} gold"/></Object>
  <Object name="Owner"><RectTransform _sizeDelta="1500,70"/><Text _fontSize="52"/>
    <BindTexts paths="Owner.Name;Owner.Level" format="{0} · level {1}"/></Object>
  <Object name="Sale"><RectTransform _sizeDelta="1500,70"/><Text _fontSize="52" _text="On sale today"/>
    <BindActive path="Open"/></Object>
  <Object name="Goods"><RectTransform _sizeDelta="1500,400"/>
    <VerticalLayoutGroup _spacing="8" _childControlHeight="false" _childForceExpandHeight="false"/>
    <BindList path="Goods" template="ShopRowItem"/></Object>
</Object>)";

// The name has to agree with the template attribute of BindList in the page and with the name the
// loader accepts. The list adds the index to it, so the rows are found as ShopRowItem_0 and
// ShopRowItem_1.
constexpr const char* kShopRow = R"(<Object name="ShopRowItem">
  <RectTransform _sizeDelta="1400,60"/><Text _fontSize="44"/>
  <ItemModel context="Zarn::testing::ShopRow"/>
  <BindTexts paths="Name;Count" format="  {0} × {1}"/>
</Object>)";

class TemplateBindingTest : public engine::testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        SetScreen(kWidth, kHeight);
        // The theme is read from the source tree, so the tests need that directory at run time.
        for (const auto& entry : fs::directory_iterator(fs::path(CW_SOURCE_DIR) / "content/ui/theme"))
            theme.Add(engine::XmlElement::Load(entry.path().string(), entry.path().string()));
        // Reading a template expands it with the theme, so all theme files have to be added first.
        row = Read(kShopRow, "ShopRowItem");
        // The item template loader, as start-up installs it: a hidden copy per template name.
        ViewItemCollectionBinding::TemplateLoader = [this](const std::string& name) -> engine::GameObject* {
            // Any other name yields null, so a misspelt template in the page gets no rows and the
            // row checks fail.
            if (name != "ShopRowItem")
                return nullptr;
            engine::GameObject& prototype = engine::TemplateInstantiator::Instantiate(row);
            prototype.SetActive(false);
            return &prototype;
        };
        // Only ShopTitle has a translation here, and other keys come back unchanged.
        TextBinding::I18NModifier = [](const std::string& key) { return key == "ShopTitle" ? "Shop" : key; };
        camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
        camera->targetTexture = std::make_shared<engine::RenderTexture>(kWidth, kHeight);
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = engine::Color{0.04f, 0.07f, 0.125f, 1};
    }
    void TearDown() override {
        // Both hooks are static and the loader captures this fixture, so they are cleared before
        // it goes away.
        ViewItemCollectionBinding::TemplateLoader = nullptr;
        TextBinding::I18NModifier = nullptr;
        UITest::TearDown();
    }

    engine::SceneTemplate Read(const char* xml, const char* name) {
        engine::XmlElement root = engine::XmlElement::Parse(xml, std::string(name) + ".xml");
        // Expand changes the parsed tree in place. It has to come before FromXml, so that the
        // scene template is built from the expanded elements and not from the shorthands.
        theme.Expand(root);
        return engine::SceneTemplate::FromXml(root, name);
    }
    static std::string Shown(engine::GameObject& page, const char* path) {
        engine::Transform* found = page.GetTransform().Find(path);
        // A missing object gives a text that no check expects, so the failure names the problem
        // instead of crashing. An object that is found must have a Text component.
        return found == nullptr ? "(none)" : found->GetGameObject().GetComponent<engine::Text>()->GetText();
    }
    void Shoot(const char* file) {
        // The camera clears the texture when it renders, so the overlays are drawn after it and
        // the pixels are read last.
        engine::Graphics::RenderFrame();
        SetScreen(kWidth, kHeight);
        engine::UIRenderer::RenderOverlays(camera->targetTexture);
        const fs::path shots = fs::path(CW_SOURCE_DIR) / "build/shots";
        fs::create_directories(shots);
        camera->targetTexture->ReadPixels().SavePng((shots / file).string());
    }

    engine::Theme theme;
    // Kept as a member because the loader instantiates from it later, when the list asks for its
    // template.
    engine::SceneTemplate row;
    engine::Camera* camera = nullptr;
};

TEST_F(TemplateBindingTest, APageTemplateShowsItsModelAndFollowsItsChanges) {
    ShopModel model;
    // One row is there before the page exists and another is added later, so both the first fill
    // and a later addition are covered.
    model.Goods().Add(std::make_shared<ShopRow>());
    model.Goods().GetItem(0)->SetName("Missile rack");
    model.Goods().GetItem(0)->SetCount(2);
    // The capture starts before the page is created, so errors from instantiating and binding it
    // count as well.
    engine::LogCapture log;
    engine::Canvas& canvas = MakeCanvas();
    engine::GameObject& page =
        engine::TemplateInstantiator::Instantiate(Read(kShopPage, "ShopPage"), &canvas.GetGameObject().GetTransform());
    // The page makes its model the context when it is created, before the first frame binds.
    page.GetComponent<RootModelView>()->SetContext(&model, false);
    // The page binds here. The values expected next are the model's own defaults, except for the
    // row filled above.
    Frame();
    EXPECT_EQ(Shown(page, "Title"), "Shop: Hangar");
    EXPECT_EQ(Shown(page, "Price"), "120 gold");
    EXPECT_EQ(Shown(page, "Owner"), "Ace · level 7");
    EXPECT_FALSE(page.GetTransform().Find("Sale")->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Shown(page, "Goods/ShopRowItem_0"), "  Missile rack × 2");

    model.SetTitle("Black market");
    // N0 groups the digits by thousands, so 12500 shows as "12,500".
    model.SetPrice(12500);
    model.SetOpen(true);
    auto flare = std::make_shared<ShopRow>();
    flare->SetName("Flares");
    flare->SetCount(40);
    model.Goods().Add(flare);
    // Row 0 is changed in place while row 1 is new, so the frame below has to show an updated row
    // beside an added one.
    model.Goods().GetItem(0)->SetCount(3);
    Frame();
    EXPECT_EQ(Shown(page, "Title"), "Shop: Black market");
    EXPECT_EQ(Shown(page, "Price"), "12,500 gold");
    EXPECT_TRUE(page.GetTransform().Find("Sale")->GetGameObject().IsActiveSelf());
    EXPECT_EQ(Shown(page, "Goods/ShopRowItem_0"), "  Missile rack × 3");
    EXPECT_EQ(Shown(page, "Goods/ShopRowItem_1"), "  Flares × 40");
    EXPECT_EQ(log.Errors(), 0);
    Shoot("binding_shop_page.png");
}

} // namespace
} // namespace Zarn::testing
