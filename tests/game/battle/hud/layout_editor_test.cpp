/*
 * Opens the layout editor on screens of several shapes and checks that stored positions and sizes
 * are corrected for the screen when shown, and that saving takes the corrections out again. The
 * stored strings in LocalSettings are the link between the parts: the editor writes them, and the
 * battle HUD's binding later places its controls from them. Screen size and control mode are
 * shared state, set before a page opens. The check for keeping controls off the plane needs
 * neither page nor settings, since it works on plain rectangles.
 */
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/battle/hud/layout/custom_key_position_binding.h"
#include "game/battle/hud/layout/key_position_page.h"
#include "game/data/local/local_settings.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ZarnGUI {
namespace {

/// The editor over a bare mock of the eleven controls, on a screen of the test's choosing.
class LayoutEditorTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        SignIn(7);
        // The template is built from kItemNames, so the mock holds a child for every name the page
        // lists, in the page's own order.
        std::string mock = "<Object name=\"P\"><RectTransform/><RootModelView/><KeyPositionPage/>";
        for (const std::string_view name : KeyPositionPage::kItemNames)
            mock += "<Object name=\"" + std::string(name) + "\"><RectTransform _sizeDelta=\"100,100\"/></Object>";
        pages["KeyPositionPage"] = mock + "</Object>";
        // The screen size is static and shared with other tests, so it is kept here and restored
        // in TearDown.
        _width = engine::Screen::width;
        _height = engine::Screen::height;
    }
    void TearDown() override {
        engine::Screen::width = _width;
        engine::Screen::height = _height;
        SpendingFixture::TearDown();
    }
    // Size and mode are set before the page is shown, because the layout is worked out for them on
    // opening. The cast gives null if the page is of another type, which callers check first.
    static KeyPositionPage* Open(int width, int height, bool stick) {
        engine::Screen::width = width;
        engine::Screen::height = height;
        Zarn::ProfileMgr::LocalUserProfile()->SetIsControlPad(stick);
        return dynamic_cast<KeyPositionPage*>(PageMgr::ShowBasePage("KeyPositionPage"));
    }
    static engine::RectTransform& Control(KeyPositionPage& page, std::string_view name) {
        for (std::size_t i = 0; i < KeyPositionPage::kItemCount; ++i) {
            if (KeyPositionPage::kItemNames[i] == name)
                return *page.Item(i);
        }
        // A misspelt name ends the test with that name in the message, instead of handing back a
        // control that does not exist.
        throw std::out_of_range(std::string(name));
    }
    // Returns the raw string, so a test can tell an untouched default such as "-330, 2, 1" from
    // the same numbers after a save, "-330.0000,2.0000,1.00".
    static std::string Stored(const std::string& key) {
        return Zarn::ProfileMgr::LocalSettings()->GetCustomPosition(key);
    }

private:
    int _width = 0, _height = 0;
};

TEST_F(LayoutEditorTest, ControlsArePlacedForTheScreenAndSavingWritesTheSameNumbersBack) {
    struct Case {
        int width, height;
        std::string_view name;
        // Expected anchored position after the corrections. For SpeedUp at 2000x1000, -330 steps
        // in by 105 to -435 and is scaled by 1.1 to -478.5, while 2 becomes 2.2.
        engine::Vector2 position;
        float scale;
    };
    // The stick layout's defaults: SpeedUp -330, 2; FightStatus 128, -54 (not scaled for the
    // screen); Joystick 240, -168 (its offset scaled by the stick's size).
    const Case cases[] = {
        {1024, 768, "SpeedUp", engine::Vector2(-330.0f, 2.0f - 80.0f) * 1.265f, 1.265f},
        {1024, 768, "FightStatus", engine::Vector2(128.0f, -54.0f) * 1.1f, 1.1f},
        {1024, 768, "Joystick",
         engine::Vector2(240.0f, -168.0f) * (1.32f * 1.15f) + engine::Vector2(0.0f, -80.0f) * 1.265f, 1.32f * 1.15f},
        {2000, 1000, "SpeedUp", engine::Vector2(-330.0f - 105.0f, 2.0f) * 1.1f, 1.1f},
        {2000, 1000, "Joystick", engine::Vector2(240.0f, -168.0f) * 1.32f + engine::Vector2(105.0f, 0.0f) * 1.1f,
         1.32f},
        {1600, 900, "CannonBtn", engine::Vector2(-125.0f, -140.0f) * 1.1f, 1.1f},
    };
    // From the second case on, the page opens with the numbers the previous case saved, so a
    // correction left in by saving would shift every later case.
    for (const Case& c : cases) {
        KeyPositionPage* page = Open(c.width, c.height, true);
        ASSERT_NE(page, nullptr);
        const engine::RectTransform& control = Control(*page, c.name);
        const engine::Vector2 at = control.GetAnchoredPosition();
        EXPECT_NEAR(at.x, c.position.x, 1e-2f) << c.name << " on " << c.width << "x" << c.height;
        EXPECT_NEAR(at.y, c.position.y, 1e-2f) << c.name << " on " << c.width << "x" << c.height;
        EXPECT_NEAR(control.GetTransform().GetLocalScale().x, c.scale, 1e-4f) << c.name;

        // The corrections are undone exactly, in the stored number format.
        page->OnTapSeve();
        // The same strings are expected whatever the screen. At 2000x1000 the shown -478.5 is
        // divided by 1.1 to give -435, and adding 105 brings back -330.
        EXPECT_EQ(Stored("SpeedUp"), "-330.0000,2.0000,1.00");
        EXPECT_EQ(Stored("Joystick"), "240.0000,-168.0000,1.00");
        // FightStatus is stored under a key with the mode's suffix, as CannonBtn is in the next
        // test, while SpeedUp and Joystick use their bare names.
        EXPECT_EQ(Stored("FightStatus_Joystick"), "128.0000,-54.0000,1.00");
        PageMgr::Hide("KeyPositionPage", false);
    }
}

TEST_F(LayoutEditorTest, AMovedAndResizedControlIsSavedForItsModeOnlyAndResetKeepsTheStoredLayout) {
    KeyPositionPage* page = Open(1600, 900, false);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsJoystick());
    EXPECT_EQ(page->SelectedItem(), &Control(*page, "ControlPadSpeedUp"))
        << "the tilt layout opens on its speed button";
    EXPECT_TRUE(page->IsShow());

    engine::RectTransform& cannon = Control(*page, "CannonBtn");
    // Selection goes by index into kItemNames, where 7 is CannonBtn. A reordering of that list
    // would break this call and the one with 8 further down.
    page->SelectItem(engine::ValueList{7});
    // The percentage leaves out the screen's factor: the button is drawn at 1.1 here and still
    // reads 100%.
    EXPECT_EQ(page->SizeNum(), "100%");
    // A drag leaves the control in corrected units, so the test multiplies by 1.1 as well. The
    // button sits at -220, -110 with scale 1.32, and saving divides that back to -200, -100 and
    // 1.20.
    cannon.SetAnchoredPosition(engine::Vector2(-200.0f, -100.0f) * 1.1f);
    cannon.GetTransform().SetLocalScale(engine::Vector3(1.2f, 1.2f, 1.2f) * 1.1f);
    page->OnTapSeve();
    EXPECT_FALSE(page->IsShow()) << "saving deselects";
    EXPECT_EQ(Stored("CannonBtn_Automatic"), "-200.0000,-100.0000,1.20");
    // The default's own spelling, without the four decimals, shows that this entry was not
    // rewritten at all, even with equal numbers.
    EXPECT_EQ(Stored("CannonBtn_Joystick"), "-125, -140, 1") << "the stick layout keeps its own";
    EXPECT_EQ(Stored("SpeedUp"), "-330, 2, 1") << "a stick-only control is not written from the tilt layout";

    // Reset comes after the save on purpose: the page shows -125 times 1.1, or -137.5, while the
    // stored entry must still hold -200.
    page->OnTapReset();
    EXPECT_NEAR(cannon.GetAnchoredPosition().x, -125.0f * 1.1f, 1e-3f) << "the defaults show";
    PageMgr::Hide("KeyPositionPage", false);
    EXPECT_EQ(Stored("CannonBtn_Automatic"), "-200.0000,-100.0000,1.20") << "nothing stored until saved";

    // The battle HUD places its cannon from the tilt layout, except in the tutorial.
    Zarn::ProfileMgr::LocalUserProfile()->SetIsControlPad(false);
    engine::GameObject& hud = engine::GameObject::Create("HUD");
    engine::GameObject& button = engine::GameObject::Create("CannonBtn", &hud.GetTransform());
    auto& rect = button.AddComponent<engine::RectTransform>();
    auto& binding = hud.AddComponent<Zarn::CustomKeyPositionBinding>();
    binding.Setup();
    // The binding applies the stored numbers as they are, without the editor's factor of 1.1.
    EXPECT_EQ(rect.GetAnchoredPosition(), engine::Vector2(-200.0f, -100.0f));
    EXPECT_NEAR(button.GetTransform().GetLocalScale().x, 1.2f, 1e-5f);
    binding.UseDefaultLayout = true;
    binding.Setup();
    EXPECT_EQ(rect.GetAnchoredPosition(), engine::Vector2(-125.0f, -140.0f));

    // On a very wide screen the corners' controls step in from the edges, never out past them.
    engine::GameObject& pause = engine::GameObject::Create("PauseBtn", &hud.GetTransform());
    auto& pauseRect = pause.AddComponent<engine::RectTransform>();
    engine::GameObject& status = engine::GameObject::Create("FightStatus", &hud.GetTransform());
    auto& statusRect = status.AddComponent<engine::RectTransform>();
    // Two children have joined the HUD since the last Setup, so the list of controls is emptied
    // for the next Setup to take them in.
    binding.Trans.clear();
    binding.Setup();
    // These are the positions at 1600x900, where no side step applies. The checks below measure
    // the shift from them at 2560x1080.
    const float pauseAt = pauseRect.GetAnchoredPosition().x, statusAt = statusRect.GetAnchoredPosition().x;
    engine::Screen::width = 2560, engine::Screen::height = 1080;
    binding.Setup();
    EXPECT_FLOAT_EQ(pauseRect.GetAnchoredPosition().x, pauseAt - 105.0f) << "the pause button moves left";
    EXPECT_FLOAT_EQ(statusRect.GetAnchoredPosition().x, statusAt + 105.0f) << "the status moves right";
    EXPECT_EQ(rect.GetAnchoredPosition(), engine::Vector2(-125.0f, -140.0f)) << "the others stay";
}

// Runs without the fixture, since both functions take the screen size as arguments and need no
// page or signed-in user.
TEST(HudLayout, AControlMovedOntoThePlaneStepsUpClearOfIt) {
    using Binding = Zarn::CustomKeyPositionBinding;
    // A 4:3 screen of 1024 by 768: the plane's zone spans the middle, from a fifth of the height
    // up to a little above the middle.
    const engine::Rect zone = Binding::PlaneZone(1024.0f, 768.0f);
    const struct {
        const char* what;
        engine::Rect box;
        // How far the box must rise, with y counted upwards. The first box starts at 280 and moves
        // until its lower edge meets the zone's top. The tall one ends at 200 + 500 = 700, so the
        // screen's 768 leaves it 68. A box without size gets 0.
        float lift;
    } cases[] = {
        {"a button moved onto the plane", {527.0f, 280.0f, 135.0f, 135.0f}, zone.YMax() - 280.0f},
        {"the boost button beside the zone", {710.0f, 330.0f, 110.0f, 110.0f}, 0.0f},
        {"the stick at the left", {70.0f, 135.0f, 235.0f, 235.0f}, 0.0f},
        {"a button above the reticle", {450.0f, 500.0f, 120.0f, 120.0f}, 0.0f},
        {"a tall control kept on the screen", {450.0f, 200.0f, 120.0f, 500.0f}, 68.0f},
        {"a control not laid out yet", {500.0f, 300.0f, 0.0f, 0.0f}, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Binding::LiftClearOfPlane(c.box, 1024.0f, 768.0f), c.lift) << c.what;
}

TEST_F(LayoutEditorTest, TheSliderScalesTheSelectedControl) {
    KeyPositionPage* page = Open(1600, 900, true);
    ASSERT_NE(page, nullptr);
    // A slider of the page's own, as the template gives it.
    engine::GameObject& object = engine::GameObject::Create("Slider", &page->GetTransform());
    object.AddComponent<engine::RectTransform>();
    auto& slider = object.AddComponent<engine::Slider>();
    // The slider counts in percent, so its range has to reach past the 130 set below.
    slider.SetMaxValue(200.0f);
    page->slider = slider;
    page->SelectItem(engine::ValueList{8});
    slider.SetValue(130.0f);
    // The page is told of the new value by hand, because the slider was created here and not wired
    // up by a template.
    page->OnValueChange();
    EXPECT_EQ(page->SizeNum(), "130%");
    // The drawn scale is 1.3 times the screen's 1.1, or 1.43, while the size reported by the page
    // stays at 130.
    EXPECT_NEAR(Control(*page, "MissileBtn").GetTransform().GetLocalScale().x, 1.3f * 1.1f, 1e-4f);
    EXPECT_EQ(page->GetItemSize("MissileBtn"), 130);
}

} // namespace
} // namespace ZarnGUI
