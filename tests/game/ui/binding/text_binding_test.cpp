/*
 * Checks how a label's text is built: keys between dollar signs are translated through a shared
 * function, then values from the bound model are put into the numbered places. The scene tests
 * create labels on the fixture's page, run a frame so they bind, change the model and read the
 * text shown. They also cover the way back from label to model, formats with several paths,
 * misfitting formats and changes made on another thread.
 */
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "game/ui/binding/view_text_binding.h"
#include "tests/game/ui/binding/binding_fixture.h"

#include <gtest/gtest.h>
#include <thread>

namespace Zarn::testing {
namespace {

// Unknown keys come back in brackets, so an expectation shows the exact key looked up, blanks
// included.
std::string Upper(const std::string& key) {
    if (key == "Title")
        return "Name";
    if (key == "a" || key == "b")
        return key == "a" ? "A" : "B";
    return "[" + key + "]";
}

TEST(TextBindingTest, LocalizeFormatReplacesKeysBetweenDollars) {
    const TextFunction function = &Upper;
    struct Case {
        const char* text;
        const char* expected;
    };
    // An empty pair gives one dollar sign, while the inner two in "$a$$b$" close one key and open
    // the next. In "$$$" the first two give "$" and the third opens a key that never closes, so it
    // is dropped.
    for (const Case c : {Case{"$Title$: {0}", "Name: {0}"}, Case{"Cost $${0}", "Cost ${0}"}, Case{"$a$$b$", "AB"},
                         Case{"Price $ {0}", "Price "}, Case{"$$$", "$"}, Case{"$ key $", "[ key ]"}})
        EXPECT_EQ(TextBinding::LocalizeFormat(c.text, function), c.expected) << c.text;
    // With no function the key stands for itself.
    EXPECT_EQ(TextBinding::LocalizeFormat("$Title$", nullptr), "Title");
}

class TextBindingSceneTest : public BindingTest {
protected:
    ViewTextBinding& Label(const char* path, const char* format) {
        return Bound<ViewTextBinding>(path, [&](ViewTextBinding& binding) {
            binding.GetGameObject().AddComponent<engine::Text>();
            binding.Format = format;
        });
    }
    static std::string Shown(ViewTextBinding& binding) { return binding.Label->GetText(); }
    // The modifier is static and shared by the bindings, so one left set would translate formats
    // in later tests of the same process.
    void TearDown() override {
        TextBinding::I18NModifier = nullptr;
        BindingTest::TearDown();
    }
};

TEST_F(TextBindingSceneTest, FormatsTheValueAndFollowsIt) {
    TextBinding::I18NModifier = &Upper;
    ViewTextBinding& price = Label("Price", "{0:N0}");
    ViewTextBinding& title = Label("Title", "$Title$: {0}");
    ViewTextBinding& loud = Label("Title", "{0}");
    loud.Modifier = TextModifier::ToUppercase;
    ViewTextBinding& pure = Label("", "$Title$ {0}");
    ViewTextBinding& open = Label("Price", "$Title");
    Frame();
    model.SetPrice(12345);
    EXPECT_EQ(Shown(price), "12,345");
    EXPECT_EQ(Shown(title), "Name: Hangar");
    EXPECT_EQ(Shown(loud), "HANGAR");
    EXPECT_EQ(Shown(pure), "Name ") << "an unbound label shows its localised format";
    EXPECT_EQ(Shown(open), "") << "an unmatched '$' drops the rest";
    // The format was localised once: a new language does not reach a label already shown.
    TextBinding::I18NModifier = nullptr;
    // Translating again without a modifier would give "Title: Depot", so "Name" proves the stored
    // format was used.
    model.SetTitle("Depot");
    EXPECT_EQ(Shown(title), "Name: Depot");
}

// A label that only translates its format is normal work and warns of nothing; one with neither a
// path nor a text key is a template fault.
TEST_F(TextBindingSceneTest, AnUnboundLabelWarnsOnlyWithoutATextKey) {
    // No frame runs in this test, so the messages must come while the label is being set up.
    engine::LogCapture log;
    Label("", "$Title$ {0}");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Errors(), 0);
    Label("", "{0}");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Path Is Null And Format({0}) Dont Contain '$'"), 1);
}

TEST_F(TextBindingSceneTest, TwoWayWritesDoNotComeBackUnlessForced) {
    ViewTextBinding& price = Label("Price", "{0}");
    Frame();
    price.SetValue("77");
    EXPECT_EQ(model.Price(), 77);
    EXPECT_EQ(Shown(price), "120") << "its own write is not applied back";
    // Text that does not parse leaves the 77 of the earlier write in place.
    price.SetValue("not a number");
    EXPECT_EQ(model.Price(), 77);
}

TEST_F(TextBindingSceneTest, MultiTextSkipsPathsThatFindNothing) {
    ViewMultiTextBinding& multi = page->AddComponent<ViewMultiTextBinding>();
    page->AddComponent<engine::Text>();
    multi.Label = page->GetComponent<engine::Text>();
    // Values are numbered by the paths that were found: "Price" is third in the list but fills
    // {1}. One missing path is enough to leave IsPropertyFound false.
    multi.Paths = {"Title", "Nothing", "Price"};
    multi.Format = "{0} for {1}";
    Frame();
    EXPECT_EQ(multi.Label->GetText(), "Hangar for 120");
    EXPECT_FALSE(multi.IsPropertyFound);
    multi.Format = "{2}";
    multi.Rebind(); // the localised format is kept: the old one still shows
    EXPECT_EQ(multi.Label->GetText(), "Hangar for 120");
}

TEST_F(TextBindingSceneTest, AFormatThatDoesNotFitReachesTheWriter) {
    // One path supplies only {0}, so {1} has no value; the exception passes through Rebind and the
    // label stays empty.
    ViewTextBinding& broken = Label("Price", "{1}");
    EXPECT_ANY_THROW(broken.Rebind());
    EXPECT_EQ(Shown(broken), "");
}

TEST_F(TextBindingSceneTest, ChangesFromAnotherThreadShowOnTheNextFrame) {
    ViewTextBinding& price = Label("Price", "{0}");
    price.NeedDispatchToMainThread = true;
    Frame();
    EXPECT_EQ(Shown(price), "120") << "on the main thread the update runs at once";
    std::thread worker([&] {
        model.SetPrice(5);
        model.SetPrice(6);
    });
    // Joining first means both writes are finished, so the old text below shows that they wait for
    // a frame.
    worker.join();
    EXPECT_EQ(Shown(price), "120");
    Frame();
    EXPECT_EQ(Shown(price), "6") << "both queued updates ran, in order";
}

} // namespace
} // namespace Zarn::testing
