#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/ui/look/cut_corners.h"
#include "game/ui/look/main_action_cover.h"
#include "game/ui/look/pop_backdrop.h"

#include <gtest/gtest.h>

namespace Zarn {
namespace {

const engine::Color kAmber{1.0f, 0.69f, 0.18f, 1.0f};
const engine::Color kAmberEdge{1.0f, 0.78f, 0.38f, 1.0f};
const engine::Color kInk{0.04f, 0.07f, 0.13f, 1.0f};

class MainActionCoverTest : public SceneTest {
protected:
    struct Action {
        engine::UIImage* plate;
        CutCorners* corners;
        engine::Text* label;
        MainActionCover* cover;
    };

    Action MainAction(const char* name, engine::RectTransform* parent) {
        engine::RectTransform& rect = engine::RectTransform::Create(name, parent);
        auto& plate = rect.GetGameObject().AddComponent<engine::UIImage>();
        plate.SetColor(kAmber);
        auto& corners = rect.GetGameObject().AddComponent<CutCorners>();
        corners.lineColor = kAmberEdge;
        engine::RectTransform& caption = engine::RectTransform::Create("Label", &rect);
        auto& label = caption.GetGameObject().AddComponent<engine::Text>();
        label.SetColor(kInk);
        auto& cover = rect.GetGameObject().AddComponent<MainActionCover>();
        return {&plate, &corners, &label, &cover};
    }

    engine::RectTransform& PopUp(const char* name) {
        engine::RectTransform& rect = engine::RectTransform::Create(name);
        rect.GetGameObject().AddComponent<engine::UIImage>().SetColor({0.04f, 0.07f, 0.13f, 0.66f});
        rect.GetGameObject().AddComponent<PopBackdrop>();
        return rect;
    }
};

// The hangar's main action goes neutral under a pop-up, the pop-up's own keeps its amber, and
// the hangar's comes back when the pop-up goes, in the colours a binding gave it meanwhile.
TEST_F(MainActionCoverTest, AMainActionUnderAPopUpLosesItsAmberUntilThePopUpGoes) {
    const Action hangar = MainAction("Versus", nullptr);
    Frame();
    EXPECT_EQ(hangar.plate->GetColor(), kAmber) << "nothing covers it yet";

    engine::RectTransform& pop = PopUp("Pop");
    const Action own = MainAction("Confirm", &pop);
    Frame();
    EXPECT_TRUE(hangar.cover->Covered());
    EXPECT_EQ(hangar.plate->GetColor(), hangar.cover->CoveredColor);
    EXPECT_EQ(hangar.corners->lineColor, hangar.cover->CoveredLine);
    EXPECT_EQ(hangar.label->GetColor(), hangar.cover->CoveredText);
    EXPECT_FALSE(own.cover->Covered());
    EXPECT_EQ(own.plate->GetColor(), kAmber) << "the topmost pop-up's action keeps its amber";

    // A binding turns the covered action off meanwhile: that is what it shows afterwards.
    const engine::Color off{0.11f, 0.19f, 0.32f, 0.5f};
    hangar.plate->SetColor(off);
    Frame();
    EXPECT_EQ(hangar.plate->GetColor(), hangar.cover->CoveredColor);

    pop.GetGameObject().SetActive(false);
    Frame();
    EXPECT_FALSE(hangar.cover->Covered());
    EXPECT_EQ(hangar.plate->GetColor(), off);
    EXPECT_EQ(hangar.corners->lineColor, kAmberEdge);
    EXPECT_EQ(hangar.label->GetColor(), kInk);
}

// A binding that turns the covered action off gives it the neutral plate, which is also the
// covered one: the action comes back neutral, not in the amber it had before the pop-up.
TEST_F(MainActionCoverTest, AnActionTurnedOffBeneathAPopUpComesBackNeutral) {
    const Action store = MainAction("Buy", nullptr);
    engine::RectTransform& pop = PopUp("Pop");
    Frame();
    ASSERT_TRUE(store.cover->Covered());
    store.cover->Restyle(store.cover->CoveredColor, store.cover->CoveredLine, kInk);
    Frame();
    EXPECT_EQ(store.plate->GetColor(), store.cover->CoveredColor);
    pop.GetGameObject().SetActive(false);
    Frame();
    EXPECT_EQ(store.plate->GetColor(), store.cover->CoveredColor);
    EXPECT_EQ(store.corners->lineColor, store.cover->CoveredLine);
    EXPECT_EQ(store.label->GetColor(), kInk);
    // Uncovered, a new state is drawn at once.
    store.cover->Restyle(kAmber, kAmberEdge, kInk);
    EXPECT_EQ(store.plate->GetColor(), kAmber);
}

} // namespace
} // namespace Zarn
