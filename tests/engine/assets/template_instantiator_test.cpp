/*
 * Checks the path from XML to live objects: the text is parsed, a Theme expands pieces, colours,
 * styles and layouts in the parsed tree, SceneTemplate packs the result, and TemplateInstantiator
 * checks or builds it. Where a fault appears depends on its stage. Malformed XML, wrong object
 * attributes and theme faults throw a ContentError before there is a template, while unknown
 * components, bad field values and dead paths are collected by Check or logged by Instantiate. The
 * expected messages hold file and line, so the line breaks inside the XML strings matter.
 */
#include "engine/assets/content_error.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/assets/theme.h"
#include "engine/assets/xml_element.h"
#include "engine/base/log.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/transform.h"
#include "tests/engine/assets/template_fixture.h"

#include <gtest/gtest.h>

namespace {

using assets_test::Radar;
using assets_test::RadarBeacon;

// Adds to the scene fixture the one step that nearly all tests here share, turning XML text into a
// template.
class TemplateTest : public SceneTest {
protected:
    // The file name is always hud.xml, which is why the expected messages begin with it. The theme
    // must expand the tree before FromXml sees it, because pieces and layouts are not objects, and
    // FromXml refuses a root that is not an Object. Without a theme the tree goes on as parsed.
    // Faults of all three steps leave as a ContentError.
    static engine::SceneTemplate Read(const std::string& xml, const engine::Theme* theme = nullptr) {
        engine::XmlElement root = engine::XmlElement::Parse(xml, "hud.xml");
        if (theme != nullptr)
            theme->Expand(root);
        return engine::SceneTemplate::FromXml(root, "Hud");
    }
};

// Sets a field of each kind that Radar has, the private one included. Both references point at
// objects written after the Radar, so they can be resolved only once those objects exist. Paths
// without "~" start at the template's root: "Panel/Arrow" is found from Hud. The codec test at the
// end packs the same document to get varied bytes.
constexpr const char* kHud = R"(<Object name="Hud" layer="5">
  <Radar range="1200.5" charges="3" armed="true" label="Long range" offset="1,2,-3" tint="#3CC8FF"
         shape="Delta" _secret="42" target="Panel/Arrow" beacon="Beacon"
         callSigns="Ace; Bee" waypoints="0,0,0;1,2,3"/>
  <Object name="Panel" active="false">
    <Object name="Arrow" tag="Pointer"/>
  </Object>
  <Object name="Beacon"><RadarBeacon code="7"/></Object>
</Object>)";

TEST_F(TemplateTest, BuildsObjectsWithComponentsAndFieldsThroughReflection) {
    // Through the packed form, as the game reads it.
    const engine::SceneTemplate source = engine::SceneTemplate::Decode(Read(kHud).Encode());
    engine::LogCapture log;
    engine::GameObject& hud = engine::TemplateInstantiator::Instantiate(source);
    EXPECT_EQ(log.Errors(), 0);

    ASSERT_EQ(hud.GetName(), "Hud");
    EXPECT_EQ(hud.GetLayer(), 5);
    ASSERT_EQ(hud.GetTransform().ChildCount(), 2u);
    EXPECT_EQ(hud.GetTransform().GetChild(0).GetGameObject().GetName(), "Panel");
    EXPECT_EQ(hud.GetTransform().GetChild(1).GetGameObject().GetName(), "Beacon");
    engine::Transform* arrow = hud.GetTransform().Find("Panel/Arrow");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->GetGameObject().GetTag(), "Pointer");
    // Arrow itself is not switched off; it is inactive because its parent Panel is.
    EXPECT_FALSE(arrow->GetGameObject().IsActiveInHierarchy());

    Radar* radar = hud.GetComponent<Radar>();
    ASSERT_NE(radar, nullptr);
    EXPECT_FLOAT_EQ(radar->range, 1200.5f);
    // The hook copies range when it runs. A value of -1 would mean that it never ran, and 0 that
    // it ran before the fields were filled.
    EXPECT_FLOAT_EQ(radar->rangeWhenCreated, 1200.5f) << "fields are set before the first hook";
    EXPECT_EQ(radar->charges, 3);
    EXPECT_TRUE(radar->armed);
    EXPECT_EQ(radar->label, "Long range");
    EXPECT_EQ(radar->offset, (engine::Vector3{1, 2, -3}));
    // Six digits leave the alpha out, and it becomes 0xFF.
    EXPECT_EQ(radar->tint, (engine::Color32{0x3C, 0xC8, 0xFF, 0xFF}));
    EXPECT_EQ(radar->shape, assets_test::WingShape::Delta);
    EXPECT_EQ(radar->Secret(), 42);
    // The list is split at the semicolon and the space after it is dropped, so the second entry is
    // "Bee" and not " Bee".
    EXPECT_EQ(radar->callSigns, (std::vector<std::string>{"Ace", "Bee"}));
    EXPECT_EQ(radar->waypoints, (std::vector<engine::Vector3>{{0, 0, 0}, {1, 2, 3}}));
    EXPECT_EQ(radar->target.Get(), &arrow->GetGameObject());
    // The path leads to an object, but the field refers to a component, so the reference holds the
    // RadarBeacon found on that object.
    ASSERT_NE(radar->beacon.Get(), nullptr);
    EXPECT_EQ(radar->beacon->code, 7);
}

// "~" paths start at the object that holds the component, so a piece finds its own parts
// wherever it is used.
TEST_F(TemplateTest, PathsFromTheComponentsOwnObject) {
    const engine::SceneTemplate source = Read(R"(<Object name="Page">
  <Object name="Left"><Radar target="~/Arrow" beacon="~"/><RadarBeacon code="1"/><Object name="Arrow"/></Object>
  <Object name="Right"><Radar target="~/Arrow"/><Object name="Arrow"/></Object>
</Object>)");
    EXPECT_TRUE(engine::TemplateInstantiator::Check(source).empty());
    engine::GameObject& page = engine::TemplateInstantiator::Instantiate(source);
    engine::Transform& left = *page.GetTransform().Find("Left");
    engine::Transform& right = *page.GetTransform().Find("Right");
    // Left and Right write the same path, "~/Arrow", yet each must get its own Arrow; a search
    // from the root would not tell them apart.
    EXPECT_EQ(left.GetGameObject().GetComponent<Radar>()->target.Get(), &left.Find("Arrow")->GetGameObject());
    EXPECT_EQ(right.GetGameObject().GetComponent<Radar>()->target.Get(), &right.Find("Arrow")->GetGameObject());
    // A bare "~" is the object itself, so this reference finds the RadarBeacon that stands beside
    // the Radar.
    EXPECT_EQ(left.GetGameObject().GetComponent<Radar>()->beacon->code, 1);
    // The faulty Radar stands on the second line of this text, which is the line the message must
    // give.
    const auto problems = engine::TemplateInstantiator::Check(
        Read("<Object name=\"A\">\n<Object name=\"B\"><Radar target=\"~/Nowhere\"/></Object>\n</Object>"));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_STREQ(problems.front().what(), "hud.xml:2: Radar.target: no object at '~/Nowhere' in this template");
}

TEST_F(TemplateTest, FaultsAreReportedWithLineAndTheRestIsBuilt) {
    struct Case {
        const char* xml;
        const char* expected;
    };
    const Case cases[] = {
        {"<Object name=\"A\">\n<Radr/>\n</Object>", "hud.xml:2: there is no component class 'Radr'"},
        {"<Object name=\"A\">\n<Radar rang=\"1\"/>\n</Object>", "hud.xml:2: Radar has no field 'rang'"},
        {"<Object name=\"A\">\n\n<Radar charges=\"many\"/>\n</Object>",
         "hud.xml:3: Radar.charges: \"many\" is not an integer."},
        {"<Object name=\"A\">\n<Radar shape=\"Round\"/>\n</Object>",
         "hud.xml:2: Radar.shape: \"Round\" names no member of WingShape."},
        {"<Object name=\"A\">\n<Radar tint=\"blue\"/>\n</Object>",
         "hud.xml:2: Radar.tint: \"blue\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"."},
        {"<Object name=\"A\">\n<Radar target=\"Nowhere\"/>\n</Object>",
         "hud.xml:2: Radar.target: no object at 'Nowhere' in this template"},
        {"<Object name=\"A\">\n<Radar beacon=\".\"/>\n</Object>",
         "hud.xml:2: Radar.beacon: object 'A' has no RadarBeacon"},
        {"<Object name=\"A\" layer=\"Nope\"/>", "hud.xml:1: there is no layer 'Nope'"},
    };
    for (const Case& c : cases) {
        // Read succeeds for these documents: their faults are not in the XML or the object
        // attributes, and show only when names and values are compared with the component classes.
        const std::vector<engine::ContentError> problems = engine::TemplateInstantiator::Check(Read(c.xml));
        ASSERT_EQ(problems.size(), 1u) << c.xml;
        EXPECT_STREQ(problems.front().what(), c.expected);
    }
    engine::LogCapture log;
    // Case 1 has the misspelt field "rang". Built without a problem list, the fault goes to the
    // log, and the Radar is still added with that field left alone.
    engine::GameObject& built = engine::TemplateInstantiator::Instantiate(Read(cases[1].xml));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Radar has no field 'rang'"));
    EXPECT_NE(built.GetComponent<Radar>(), nullptr);
}

TEST_F(TemplateTest, MalformedDocumentsStopWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Object name=\"A\">\n<Radar>\n</Object>", "hud.xml:3: malformed XML"},
        {"<Object>\n</Object>", "hud.xml:1: an object needs a name"},
        {"<Object name=\"A\" colour=\"red\"/>", "hud.xml:1: an object has no attribute 'colour'"},
        {"<Panel name=\"A\"/>", "hud.xml:1: a template's root is an <Object>, not <Panel>"},
    };
    // Only the beginning is compared, which leaves room for further detail after "malformed XML".
    for (const auto& [xml, expected] : cases) {
        try {
            Read(xml);
            // Reached only if Read did not throw; without it a document that is wrongly accepted
            // would pass the test.
            ADD_FAILURE() << xml;
        } catch (const engine::ContentError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with(expected)) << error.what();
        }
    }
}

TEST_F(TemplateTest, PiecesExpandWithParametersSlotsAndDefaults) {
    // A piece's attributes besides its name are parameters with their defaults. Gauge is built
    // from another piece: it fills Frame's label with "Gauge {range}" and puts Needle into Frame's
    // slot. For Fuel, range is 250, so the label becomes "Gauge 250" and Needle's Radar gets 250,
    // while the default of 100 serves Ammo.
    engine::Theme theme;
    theme.Add(engine::XmlElement::Parse(R"(<Theme>
  <Piece name="Frame" label="">
    <Object name="Frame"><Radar label="{label}"/><Object name="Body"><Slot/></Object></Object>
  </Piece>
  <Piece name="Gauge" range="100" charges="">
    <Frame label="Gauge {range}"><Object name="Needle"><Radar range="{range}" charges="{charges}"/></Object></Frame>
  </Piece>
</Theme>)",
                                        "theme.xml"));
    const engine::SceneTemplate source = Read(R"(<Object name="Hud">
  <Gauge name="Fuel" range="250"><Object name="Mark"/></Gauge>
  <Gauge name="Ammo"/>
</Object>)",
                                              &theme);
    engine::GameObject& hud = engine::TemplateInstantiator::Instantiate(source);

    // The name given at the use replaces that of the piece's root object: Gauge ends in Frame's
    // object, yet it is found as "Fuel".
    engine::Transform* fuel = hud.GetTransform().Find("Fuel");
    ASSERT_NE(fuel, nullptr);
    EXPECT_EQ(fuel->GetGameObject().GetComponent<Radar>()->label, "Gauge 250");
    engine::Transform* needle = hud.GetTransform().Find("Fuel/Body/Needle");
    ASSERT_NE(needle, nullptr);
    EXPECT_FLOAT_EQ(needle->GetGameObject().GetComponent<Radar>()->range, 250.0f);
    // The default of charges is the empty string. Written into the field it would be no integer,
    // so the attribute is left out and the component keeps its own initial 0.
    EXPECT_EQ(needle->GetGameObject().GetComponent<Radar>()->charges, 0) << "an empty parameter drops its field";
    // The use's children go into the slot after what the piece put there.
    ASSERT_NE(hud.GetTransform().Find("Fuel/Body/Mark"), nullptr);
    // Needle, placed by Gauge, is child 0 of the slot's parent; Mark, written at the use, is child
    // 1.
    EXPECT_EQ(fuel->Find("Body")->GetChild(1).GetGameObject().GetName(), "Mark");
    EXPECT_FLOAT_EQ(hud.GetTransform().Find("Ammo/Body/Needle")->GetGameObject().GetComponent<Radar>()->range, 100.0f);
}

// A part with `when` is kept or dropped after its parameters are filled in. An empty value and
// "false" drop it; "true" and other text, such as "panel", keep it. One parameter can thus both
// switch a part on and give its value, as plate does for the Radar.
TEST_F(TemplateTest, APiecesOptionalPartsStayOnlyWhereTheUseAsksForThem) {
    engine::Theme theme;
    theme.Add(engine::XmlElement::Parse(R"(<Theme>
  <Piece name="List" plate="" notice="true">
    <Object name="List">
      <Radar when="{plate}" label="{plate}"/>
      <Object name="Content"><Slot/></Object>
      <Object name="Notice" when="{notice}"><Object name="Text"/></Object>
    </Object>
  </Piece>
</Theme>)",
                                        "theme.xml"));
    // The two uses are opposites. Bare leaves plate empty and turns the notice off, so it has
    // neither Radar nor Notice; Plated sets plate and keeps the notice by its default.
    const engine::SceneTemplate source = Read(R"(<Object name="Hud">
  <List name="Bare" notice="false"><Object name="Row"/></List>
  <List name="Plated" plate="panel"/>
</Object>)",
                                              &theme);
    engine::GameObject& hud = engine::TemplateInstantiator::Instantiate(source);
    engine::Transform* bare = hud.GetTransform().Find("Bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetGameObject().GetComponent<Radar>(), nullptr);
    EXPECT_EQ(bare->Find("Notice"), nullptr);
    // The slot is not affected by the dropped parts beside it: Row still lands in Content.
    EXPECT_NE(bare->Find("Content/Row"), nullptr);
    engine::Transform* plated = hud.GetTransform().Find("Plated");
    ASSERT_NE(plated->GetGameObject().GetComponent<Radar>(), nullptr);
    EXPECT_EQ(plated->GetGameObject().GetComponent<Radar>()->label, "panel");
    EXPECT_NE(plated->Find("Notice/Text"), nullptr);
}

// Inside a piece a single brace pair names a parameter and a doubled brace stands for one brace.
// With unit "kg", "{{0:N0}} {unit}" becomes "{0:N0} kg". In "}}{{ {unit}{" the doubled pairs
// shrink to "}{", the parameter becomes "kg", and the last brace, which opens nothing, stays as it
// is, giving "}{ kg{".
TEST_F(TemplateTest, DoubledBracesInAPieceAreLiteral) {
    engine::Theme theme;
    theme.Add(engine::XmlElement::Parse(R"(<Theme>
  <Piece name="Tag" label=""><Object name="T"><Radar label="{label}"/></Object></Piece>
  <Piece name="Amount" unit="kg">
    <Object name="A"><Tag label="{{0:N0}} {unit}"/><Object name="U"><Radar label="}}{{ {unit}{"/></Object></Object>
  </Piece>
</Theme>)",
                                        "theme.xml"));
    const engine::SceneTemplate source = Read(R"(<Object name="Hud"><Amount name="Fuel"/></Object>)", &theme);
    engine::GameObject& hud = engine::TemplateInstantiator::Instantiate(source);
    // Unescaped once, where the piece is filled: the inner piece gets the format as a plain value.
    EXPECT_EQ(hud.GetTransform().Find("Fuel/T")->GetGameObject().GetComponent<Radar>()->label, "{0:N0} kg");
    EXPECT_EQ(hud.GetTransform().Find("Fuel/U")->GetGameObject().GetComponent<Radar>()->label, "}{ kg{");
}

// The messages name hud.xml, where the piece is used, and not theme.xml, where it is defined,
// because that is the line its author has to look at.
TEST_F(TemplateTest, PieceFaultsPointAtTheUse) {
    engine::Theme theme;
    // Adding a piece that contains itself is accepted; the circle is noticed only when a document
    // uses Loop and it is expanded.
    theme.Add(engine::XmlElement::Parse(
        "<Theme><Piece name=\"Loop\"><Loop/></Piece><Piece name=\"Tag\" text=\"\"><Object name=\"T\"/></Piece></Theme>",
        "theme.xml"));
    const std::pair<const char*, const char*> cases[] = {
        {"<Object name=\"A\">\n<Tag txt=\"x\"/>\n</Object>", "hud.xml:2: piece Tag has no parameter 'txt'"},
        {"<Object name=\"A\">\n<Loop/>\n</Object>", "hud.xml:2: piece Loop expands into itself"},
    };
    for (const auto& [xml, expected] : cases) {
        try {
            Read(xml, &theme);
            ADD_FAILURE() << xml;
        } catch (const engine::ContentError& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    }
}

// Holds a colour with eight digits and one with six, a style and a piece's default that both refer
// to a colour by name, and nothing else, so that the two tests below can share it.
constexpr const char* kPaletteTheme = R"(<Theme>
  <Colour name="cyan" value="#3CC8FFFF"/>
  <Colour name="ink" value="#0A1220"/>
  <TextStyle name="heading" size="42" weight="Bold" colour="#cyan"/>
  <Piece name="Blip" tint="#cyan"><Object name="Blip"><Radar tint="{tint}"/></Object></Piece>
</Theme>)";

TEST_F(TemplateTest, PaletteNamesAndTextStylesAreFilledInWhereTheyAreUsed) {
    engine::Theme theme;
    theme.Add(engine::XmlElement::Parse(kPaletteTheme, "theme.xml"));
    // Three ways to name a colour: through the piece's default, through a parameter with an
    // opacity, and directly in a component's field. The number after the slash is a percentage: 50
    // percent of 255 is 127.5, which is rounded to 0x80, and 0 leaves the colour but makes its
    // alpha 0x00.
    const engine::SceneTemplate source = Read(R"(<Object name="Hud">
  <Blip name="Default"/>
  <Blip name="Faded" tint="#ink/50"/>
  <Radar tint="#cyan/0"/>
</Object>)",
                                              &theme);
    engine::GameObject& hud = engine::TemplateInstantiator::Instantiate(source);
    // Works only for a path that exists and leads to an object with a Radar, as the two Blips do.
    const auto tint = [&](const char* path) {
        return hud.GetTransform().Find(path)->GetGameObject().GetComponent<Radar>()->tint;
    };
    EXPECT_EQ(tint("Default"), engine::Color32(0x3C, 0xC8, 0xFF, 0xFF)) << "a piece's default names a colour";
    EXPECT_EQ(tint("Faded"), engine::Color32(0x0A, 0x12, 0x20, 0x80)) << "six digits are opaque; /50 is half of that";
    EXPECT_EQ(hud.GetComponent<Radar>()->tint, engine::Color32(0x3C, 0xC8, 0xFF, 0x00));

    // A style writes its fields where `style` stands; what the Text writes itself wins.
    engine::XmlElement label = engine::XmlElement::Parse(
        R"(<Object name="L"><Text _text="Go" style="heading" _fontStyle="Normal"/></Object>)", "hud.xml");
    // This label is expanded but never built: the interest lies in the attributes themselves,
    // including their order, which a finished component would no longer show.
    theme.Expand(label);
    std::vector<std::pair<std::string, std::string>> fields;
    for (const engine::XmlAttribute& attribute : label.children.front().attributes)
        fields.emplace_back(attribute.name, attribute.value);
    // The style's size and colour take the place of `style`, between _text and _fontStyle. Its
    // Bold is not written at all, because the Text sets _fontStyle itself, so no attribute appears
    // twice. The colour name inside the style is already resolved to its digits.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"_text", "Go"}, {"_fontSize", "42"}, {"_color", "#3CC8FFFF"}, {"_fontStyle", "Normal"}};
    EXPECT_EQ(fields, expected);
}

TEST_F(TemplateTest, UnknownColoursAndStylesPointAtTheirLineAndTheThemeRefusesBadColours) {
    engine::Theme theme;
    theme.Add(engine::XmlElement::Parse(kPaletteTheme, "theme.xml"));
    // The opacity case is a Blip, so its bad value passes through a piece's parameter and must
    // still be reported at the use. The style case has an empty line before it, which moves the
    // expected line to 3.
    const std::pair<const char*, const char*> cases[] = {
        {"<Object name=\"A\">\n<Radar tint=\"#teal\"/>\n</Object>", "hud.xml:2: the palette has no colour 'teal'"},
        {"<Object name=\"A\">\n<Blip tint=\"#cyan/140\"/>\n</Object>",
         "hud.xml:2: \"#cyan/140\": the opacity after '/' is a percentage, 0 to 100"},
        {"<Object name=\"A\">\n\n<Text style=\"huge\"/>\n</Object>", "hud.xml:3: there is no text style 'huge'"},
    };
    for (const auto& [xml, expected] : cases) {
        try {
            Read(xml, &theme);
            ADD_FAILURE() << xml;
        } catch (const engine::ContentError& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    }
    // Names that would read as digits, or values that are not colours, are refused in the theme.
    for (const char* colour : {R"(<Colour name="facade" value="#FFFFFF"/>)", R"(<Colour name="sky" value="blue"/>)"}) {
        // "facade" consists of six hexadecimal digits, so "#facade" could mean either the name or
        // a colour value. A new theme for each entry keeps one refusal from influencing the next.
        engine::Theme other;
        EXPECT_THROW(other.Add(engine::XmlElement::Parse(std::string("<Theme>") + colour + "</Theme>", "t.xml")),
                     engine::ContentError)
            << colour;
    }
}

// Where a placed child ended up: "name anchor position", in the order the parent holds them.
std::vector<std::string> Placements(const engine::XmlElement& parent) {
    // Expects that the first child of each object is its RectTransform and that both attributes
    // are set, which holds once a layout has placed the object. The values are compared as text,
    // so their written form counts too: "0,-70", not "0.0,-70.0".
    std::vector<std::string> placed;
    for (const engine::XmlElement& child : parent.children) {
        const engine::XmlElement& rect = child.children.front();
        placed.push_back(*child.Find("name") + " " + *rect.Find("_anchorMin") + " " + *rect.Find("_anchoredPosition"));
    }
    return placed;
}

TEST_F(TemplateTest, RowsColumnsAndGridsPlaceTheirChildrenWithoutAnObjectOfTheirOwn) {
    // An empty theme is enough: rows, columns and grids are part of the expansion itself and need
    // no definitions.
    const engine::Theme theme;
    engine::XmlElement page = engine::XmlElement::Parse(R"(<Object name="Page">
  <Column anchor="top" pad="40" gap="20">
    <Object name="A"><RectTransform _sizeDelta="200,60" _anchoredPosition="5,5"/></Object>
    <Object name="B"><RectTransform _sizeDelta="100,40" _pivot="0.5,1"/></Object>
    <Row gap="32">
      <Object name="C"><RectTransform _sizeDelta="100,88"/></Object>
      <Object name="D"><RectTransform _sizeDelta="100,88"/>
        <Grid columns="2" gap="10">
          <Object name="E"><RectTransform _sizeDelta="80,60"/></Object>
          <Object name="F"><RectTransform _sizeDelta="50,50"/></Object>
          <Object name="G"><RectTransform _sizeDelta="50,50"/></Object>
          <Object name="H"><RectTransform _sizeDelta="50,50"/></Object>
        </Grid>
      </Object>
    </Row>
  </Column>
</Object>)",
                                                        "page.xml");
    // Going down from the pad of 40: A is 60 high, so its centre is at -40 - 30 = -70, and its own
    // position of 5,5 is overwritten. After the gap B's top is at -120, which is its position
    // because its pivot is there. B ends at -160, the row starts at -180, and half of its 88 puts
    // the centres at -224. Across, the row runs from -116 to 116, so C and D have their centres at
    // -66 and 66.
    theme.Expand(page);
    // The block hangs 40 below the top edge, 232 wide (the row), lines 20 apart; the row's
    // children are centred on its line, and B keeps its pivot at its top edge.
    EXPECT_EQ(Placements(page),
              (std::vector<std::string>{"A 0.5,1 0,-70", "B 0.5,1 0,-120", "C 0.5,1 -66,-224", "D 0.5,1 66,-224"}));
    // A grid's cells take the largest child's size; children are centred in them, line by line.
    engine::XmlElement d = page.children[3];
    // Column and Row have left no objects behind, so D is the fourth child of the page. It has
    // five children, its RectTransform and the four cells; the first is removed because Placements
    // takes every child for an object.
    ASSERT_EQ(d.children.size(), 5u);
    d.children.erase(d.children.begin());
    // The cells are 80 by 60, from E, and with gaps of 10 the block is 170 by 130. The first
    // centre is therefore at -85 + 40 = -45 across and 65 - 30 = 35 up. F, G and H are smaller but
    // sit in the middle of their cells, so their positions mirror that one.
    EXPECT_EQ(Placements(d), (std::vector<std::string>{"E 0.5,0.5 -45,35", "F 0.5,0.5 45,35", "G 0.5,0.5 -45,-35",
                                                       "H 0.5,0.5 45,-35"}));

    // A layout has to know the size of its children before it can place them, hence the first two
    // faults: no RectTransform, and one whose two anchors differ and so make it stretch. An anchor
    // belongs to the outermost layout only, since an inner one is placed by its parent. A grid
    // with no columns could not be divided into lines.
    const std::pair<const char*, const char*> faults[] = {
        {"<Object name=\"P\"><Row>\n<Object name=\"X\"/></Row></Object>",
         "page.xml:2: a child of a row, column or grid needs a RectTransform with its size"},
        {"<Object name=\"P\"><Row>\n<Object name=\"X\"><RectTransform _anchorMin=\"0,0\" "
         "_anchorMax=\"1,1\"/></Object></Row></Object>",
         "page.xml:2: a child of a row, column or grid has a size of its own, and does not stretch"},
        {"<Object name=\"P\"><Row>\n<Column anchor=\"top\"/></Row></Object>",
         "page.xml:2: Column has no setting 'anchor' inside another layout"},
        {"<Object name=\"P\">\n<Grid columns=\"0\"/></Object>", "page.xml:2: Grid.columns must be at least 1"},
    };
    // Layout faults come out of Expand, so no template is made; each document is parsed on its own
    // because expansion changes the tree in place.
    for (const auto& [xml, expected] : faults) {
        engine::XmlElement bad = engine::XmlElement::Parse(xml, "page.xml");
        try {
            theme.Expand(bad);
            ADD_FAILURE() << xml;
        } catch (const engine::ContentError& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    }
}

// Decoding packed bytes must end in a FormatError when they are damaged, so that a caller has one
// kind of exception to handle.
TEST(SceneTemplateCodec, DamagedBytesThrowAndNeverCrash) {
    engine::XmlElement root = engine::XmlElement::Parse(kHud, "hud.xml");
    const std::vector<std::uint8_t> bytes = engine::SceneTemplate::FromXml(root, "Hud").Encode();
    // Tries the empty input and then every seventh length. The document sets many kinds of field,
    // so the cuts fall inside names, numbers and lists alike.
    for (std::size_t size = 0; size < bytes.size(); size += 7)
        EXPECT_THROW(engine::SceneTemplate::Decode({bytes.data(), size}), engine::FormatError);
    // Here nothing is cut off: the bytes are complete, and only a length stored inside them is
    // wrong, so it must be compared with what is left before it is used.
    std::vector<std::uint8_t> huge = bytes;
    huge[11] = 0x7F; // a name length far past the end
    EXPECT_THROW(engine::SceneTemplate::Decode(huge), engine::FormatError);
}

} // namespace
