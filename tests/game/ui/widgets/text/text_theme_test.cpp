/*
 * Loads the theme files from the source tree, expands a small template written with the text
 * shorthands and checks the widgets that result. Theme::Expand rewrites the parsed XML,
 * SceneTemplate takes it over, and TemplateInstantiator builds the objects under a canvas and
 * gathers problems in a list. The widgets are inspected after a forced canvas update.
 */
#include "engine/assets/content_error.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/assets/theme.h"
#include "engine/assets/xml_element.h"
#include "game/ui/widgets/text/custom_text.h"
#include "game/ui/widgets/text/emoji_input_field.h"
#include "game/ui/widgets/text/link_image_text.h"
#include "tests/engine/ui/ui_fixture.h"

#include <vector>

namespace Zarn::testing {
namespace {

class TextThemeTest : public engine::testing::UITest {};

// The shorthands expand into widgets whose every field and path resolves.
TEST_F(TextThemeTest, ShorthandsBuildWorkingWidgets) {
    engine::Theme theme;
    for (const char* name : {"palette.xml", "text_widgets.xml"}) {
        // CW_SOURCE_DIR has to be defined by the build as a string holding the root of the source
        // tree.
        const std::string file = std::string(CW_SOURCE_DIR) + "/content/ui/theme/" + name;
        theme.Add(engine::XmlElement::Load(file, file));
    }
    // The link and sprite tags are escaped because a bare < is not allowed in an XML attribute;
    // parsing turns them back into tags for the text widgets to read.
    engine::XmlElement use = engine::XmlElement::Parse(R"(<Object name="Chat">
        <EmojiField name="Input" hint="Say something" limit="40"/>
        <LinkText name="Message" text="Hi &lt;a href=p1&gt;Bob&lt;/a&gt; /02E"/>
        <NameLabel name="Pilot" text="A very long pilot name for a short box" width="120"/>
        <SpriteText name="Notice" text="Red &lt;sprite name=VS /&gt; Blue"/>
      </Object>)",
                                                       "use");
    // Expands in place, so it has to run before the template is made from the same element.
    theme.Expand(use);
    engine::Canvas& canvas = MakeCanvas();
    std::vector<engine::ContentError> problems;
    engine::GameObject& root = engine::TemplateInstantiator::Instantiate(engine::SceneTemplate::FromXml(use, "use"),
                                                                         &canvas.GetTransform(), &problems);
    // The message is evaluated only if the check fails, so front() is not called on an empty list.
    ASSERT_TRUE(problems.empty()) << problems.front().Reason();
    engine::Canvas::ForceUpdateCanvases();

    auto* field = root.GetComponentInChildren<EmojiUI::EmojiInputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetCharacterLimit(), 40);
    ASSERT_NE(field->GetTextComponent(), nullptr);
    ASSERT_NE(field->GetPlaceholder(), nullptr);
    // The placeholder shows while the field is empty and goes off once a text is set.
    EXPECT_TRUE(field->GetPlaceholder()->IsEnabled());
    field->SetTextUtf8("hello");
    EXPECT_EQ(field->GetTextComponent()->GetText(), "hello");
    EXPECT_FALSE(field->GetPlaceholder()->IsEnabled());

    auto* message = root.GetComponentInChildren<LinkImageText>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->HrefInfos().size(), 1u);
    EXPECT_EQ(message->EmojiIndexList().size(), 1u);

    std::vector<CustomText*> texts = root.GetComponentsInChildren<CustomText>();
    // The search covers the whole tree and may find other texts too, so the label is picked by its
    // object name.
    const auto pilot =
        std::find_if(texts.begin(), texts.end(), [](CustomText* t) { return t->GetGameObject().GetName() == "Pilot"; });
    ASSERT_NE(pilot, texts.end());
    EXPECT_TRUE((*pilot)->EllipsisActive());
}

} // namespace
} // namespace Zarn::testing
