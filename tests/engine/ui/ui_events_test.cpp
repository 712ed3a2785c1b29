#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_over.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/pointer_input_module.h"
#include "engine/ui/rect_mask_2d.h"
#include "tests/engine/ui/ui_fixture.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

/// Writes every event it hears, with its object's name, into a shared log.
class Recorder : public UIBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public ISelectHandler,
                 public IDeselectHandler,
                 public ISubmitHandler {
public:
    static inline std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end-drag"); }
    void OnSelect(BaseEventData&) override { Note("select"); }
    void OnDeselect(BaseEventData&) override { Note("deselect"); }
    void OnSubmit(BaseEventData&) override { Note("submit"); }

private:
    void Note(const char* what) { log.push_back(GetName() + " " + what); }
};

/// Hears clicks only.
class ClickCounter : public UIBehaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class UIEventsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Recorder::log.clear();
        GameObject& object = GameObject::Create("EventSystem");
        system = &object.AddComponent<EventSystem>();
        input = &system->GetInputModule();
        canvas = &MakeCanvas();
    }

    RectTransform& Box(const char* name, Vector2 at, Vector2 size, RectTransform* parent = nullptr) {
        RectTransform& rect = Child(parent ? *parent : canvas->GetRectTransform(), name, at, size);
        Add<UIImage>(rect);
        return rect;
    }

    /// A tap at a canvas point (relative to the screen's centre) with one frame to run it.
    void Tap(Vector2 at, int finger = 0) {
        const Vector2 screen{960 + at.x, 540 + at.y};
        input->InjectPointerDown(finger, screen);
        input->InjectPointerUp(finger, screen);
        Frame();
    }

    EventSystem* system = nullptr;
    PointerInputModule* input = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(UIEventsTest, ACoveredButtonGetsNoClick) {
    RectTransform& button = Box("Button", {0, 0}, {200, 100});
    auto& clicks = Add<ClickCounter>(button);
    Box("Cover", {50, 0}, {200, 100}); // drawn later, over the right part of the button
    Tap({-80, 0});                     // on the uncovered left part
    EXPECT_EQ(clicks.clicks, 1);
    Tap({20, 0}); // where the cover lies over it
    EXPECT_EQ(clicks.clicks, 1);
}

TEST_F(UIEventsTest, RaycastTargetsGroupsAndClipsDecideWhatIsHit) {
    RectTransform& button = Box("Button", {0, 0}, {200, 100});
    auto& clicks = Add<ClickCounter>(button);
    RectTransform& cover = Box("Cover", {0, 0}, {300, 300});

    // A graphic that is no raycast target lets the tap through to what lies below.
    cover.GetGameObject().GetComponent<UIImage>()->SetRaycastTarget(false);
    Tap({0, 0});
    EXPECT_EQ(clicks.clicks, 1);

    // A canvas group that blocks makes it a target again; one that does not lets it through.
    cover.GetGameObject().GetComponent<UIImage>()->SetRaycastTarget(true);
    auto& group = Add<CanvasGroup>(cover);
    Tap({0, 0});
    EXPECT_EQ(clicks.clicks, 1);
    group.SetBlocksRaycasts(false);
    Tap({0, 0});
    EXPECT_EQ(clicks.clicks, 2);

    // A button clipped away by a rectangle mask above it cannot be hit where it is cut.
    group.SetBlocksRaycasts(true);
    cover.GetGameObject().SetActive(false);
    RectTransform& viewport = RectTransform::Create("Viewport", &canvas->GetRectTransform());
    viewport.SetSizeDelta({100, 100});
    Add<RectMask2D>(viewport);
    button.GetTransform().SetParent(&viewport.GetTransform(), false);
    Tap({80, 0}); // inside the button, outside the viewport
    EXPECT_EQ(clicks.clicks, 2);
    Tap({0, 0});
    EXPECT_EQ(clicks.clicks, 3);
}

TEST_F(UIEventsTest, AHintDrawnOverItsPageCoversTheRowsLaterControls) {
    // A page with a row of two buttons and a later panel; a hint hangs under the first button
    // and reaches over the second one and the panel.
    RectTransform& page = Box("Page", {0, 0}, {1920, 1080});
    RectTransform& row = Child(page, "Row", {0, 0}, {600, 200});
    RectTransform& first = Box("First", {-150, 0}, {200, 100}, &row);
    RectTransform& second = Box("Second", {150, 0}, {200, 100}, &row);
    RectTransform& panel = Box("Panel", {0, 200}, {600, 100}, &page);
    RectTransform& hint = Box("Hint", {300, 100}, {500, 300}, &first);
    auto& hintClicks = Add<ClickCounter>(hint);
    auto& secondClicks = Add<ClickCounter>(second);
    auto& panelClicks = Add<ClickCounter>(panel);

    // In hierarchy order the later controls cover the hint.
    Tap({150, 0});
    Tap({150, 200});
    EXPECT_EQ(hintClicks.clicks, 0);
    EXPECT_EQ(secondClicks.clicks, 1);
    EXPECT_EQ(panelClicks.clicks, 1);

    // Drawn over its page, the hint lies on top of both, and is drawn after them.
    Add<DrawOver>(hint).over = Ref<Transform>(page.GetTransform());
    Tap({150, 0});
    Tap({150, 200});
    EXPECT_EQ(hintClicks.clicks, 2);
    EXPECT_EQ(secondClicks.clicks, 1);
    EXPECT_EQ(panelClicks.clicks, 1);
    const auto* hintImage = hint.GetGameObject().GetComponent<UIImage>();
    EXPECT_GT(hintImage->GetDepth(), panel.GetGameObject().GetComponent<UIImage>()->GetDepth());

    // An `over` that is no ancestor leaves the hierarchy's order alone.
    RectTransform& elsewhere = Box("Elsewhere", {0, -400}, {10, 10});
    hint.GetGameObject().GetComponent<DrawOver>()->over = Ref<Transform>(elsewhere.GetTransform());
    Tap({150, 0});
    EXPECT_EQ(secondClicks.clicks, 2);
    EXPECT_EQ(hintClicks.clicks, 2);
}

TEST_F(UIEventsTest, OverlayCanvasWithHigherSortingOrderIsInFront) {
    RectTransform& button = Box("Button", {0, 0}, {200, 100});
    auto& clicks = Add<ClickCounter>(button);
    Canvas& popup = MakeCanvas("Popup", 10);
    Add<UIImage>(Child(popup.GetRectTransform(), "Dim", {0, 0}, {1920, 1080}));
    Tap({0, 0});
    EXPECT_EQ(clicks.clicks, 0);
    popup.GetGameObject().SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks.clicks, 1);
}

TEST_F(UIEventsTest, EventsBubbleToTheFirstHandlerAndFollowThePointer) {
    RectTransform& row = Box("Row", {0, 0}, {400, 100});
    Add<Recorder>(row);
    RectTransform& label = Box("Label", {0, 0}, {100, 50}, &row); // no handler of its own
    (void)label;

    input->InjectPointerDown(0, {960, 540});
    input->InjectPointerMove(0, {1000, 540}); // past the drag threshold, still on the row
    input->InjectPointerUp(0, {1000, 540});
    Frame();
    // Enter goes to the row through the label's chain; the press, the drag and the release go
    // to the row; a drag cancels the click only when it moved off the pressed object's handler.
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{"Row enter", "Row down", "Row begin-drag", "Row drag", "Row up",
                                                       "Row click", "Row end-drag", "Row exit"}));
}

TEST_F(UIEventsTest, SelectionMovesWithPressesAndHearsSubmit) {
    RectTransform& a = Box("A", {-300, 0}, {100, 100});
    RectTransform& b = Box("B", {300, 0}, {100, 100});
    Add<Recorder>(a);
    Add<Recorder>(b);
    system->SetSelectedGameObject(&a.GetGameObject());
    input->InjectSubmit();
    Frame();
    Recorder::log.clear();
    system->SetSelectedGameObject(&b.GetGameObject());
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{"A deselect", "B select"}));
    // Pressing empty space takes the selection away.
    Recorder::log.clear();
    Tap({0, 400});
    EXPECT_EQ(system->GetCurrentSelectedGameObject(), nullptr);
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{"B deselect"}));
}

} // namespace
} // namespace engine::testing
