/*
 * Checks the bindings that write localised text into a label, either a fixed format, a format with
 * parameters, or one picked from a list by a model value. The lookup goes through the static
 * TextBinding::I18NModifier, which the fixture replaces and must put back, or later tests would
 * see the marked texts.
 */
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "game/ui/pages/i18n/localize_binding.h"
#include "tests/game/ui/binding/controls_fixture.h"

#include <gtest/gtest.h>

namespace Zarn::testing {
namespace {

/// Keys are looked up as "<key>!" here, so a localised text is told from its key.
class LocalizeBindingTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        saved = TextBinding::I18NModifier;
        TextBinding::I18NModifier = [](const std::string& key) { return key + "!"; };
    }
    void TearDown() override {
        TextBinding::I18NModifier = saved;
        ControlsTest::TearDown();
    }
    /// A label with a fixed-text binding, its fields set before it comes to life.
    template <typename Binding, typename Setup>
    Binding& Fixed(const char* name, Setup setup) {
        engine::GameObject& object = engine::GameObject::Create(name, &page->GetTransform());
        object.SetActive(false);
        // The label is added before the object is activated, so the binding has a Text to write to
        // when it wakes.
        object.AddComponent<engine::Text>();
        Binding& binding = object.AddComponent<Binding>();
        setup(binding);
        object.SetActive(true);
        return binding;
    }

    TextFunction saved;
};

TEST_F(LocalizeBindingTest, AFixedFormatIsLocalisedOnceWithItsModifier) {
    // The part between single dollar signs is looked up and "$$" stands for one dollar sign:
    // "$Store$ $$5" becomes "Store! $5", then upper case.
    auto& fixed = Fixed<ViewLocalizeBinding>("Title", [](ViewLocalizeBinding& b) {
        b.Format = "$Store$ $$5";
        b.Modifier = TextModifier::ToUppercase;
    });
    EXPECT_EQ(fixed.Label->GetText(), "STORE! $5");
    auto& params = Fixed<ViewLocalizeParamsBinding>("Line", [](ViewLocalizeParamsBinding& b) {
        b.Format = "{0} of {1}";
        b.Params = {"$3", "7"};
    });
    EXPECT_EQ(params.Label->GetText(), "$3 of 7") << "the parameters go in as written";
}

TEST_F(LocalizeBindingTest, AnIndexPicksAFormatAndOneOutsideTheListIsLogged) {
    auto& picked = Control<ViewLocalizeIndexBinding, engine::Text>(
        "Ratio", [](ViewLocalizeIndexBinding& b) { b.Formats = {"$Low$", "$Mid$", "$High$"}; });
    model.SetRatio(1.6); // rounds to 2
    Frame();
    EXPECT_EQ(picked.Label->GetText(), "High!");
    std::vector<std::string> logged;
    const int listener = engine::Log::AddListener([&](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Error)
            logged.push_back(entry.message);
    });
    // Three formats allow 0 to 2, so 3 is the first index too far. Both bad values are logged
    // without a frame, and the label keeps its last text.
    model.SetRatio(3);
    model.SetRatio(-1);
    // The listener holds a reference to the local list, so it must go before the test ends.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(picked.Label->GetText(), "High!");
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("index:3 超出了预设值长度 length:3"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("index:-1"), std::string::npos);
}

} // namespace
} // namespace Zarn::testing
