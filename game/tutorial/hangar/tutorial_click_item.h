#pragma once

#include "engine/base/delegate.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tutorial/tutorial_stage.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace ZarnGUI {
class PopPage_HotAreaMask;
}

namespace Zarn {

/// The guide's pointing finger and the frame around the control it points at. It hangs either
/// under the mask page or under the control itself (a map building, which moves with the map),
/// and listens to the control's button beside the button's own action: a tap reports the step.
/// Everything it holds of other pages is a weak handle, since those pages and buildings may go
/// while it waits.
class Tutorial_ClickItem : public engine::Component {
public:
    static constexpr const char* kTemplate = "Tutorial_ClickItem";
    /// The refit page's back button sits in the top-left corner; a finger hung under it points at
    /// the button's lower right, where the screen's corner leaves it room.
    static constexpr const char* kRefitBackPath = "BaseParent/PopPage_Alteration/FullScreenTop/BackButton";
    static constexpr engine::Vector2 kRefitBackOffset{40.0f, -20.0f};
    /// Paths into the campaign map's own canvas begin with this.
    static constexpr std::string_view kMapPrefix = "MapUI/";

    /// The frame, sized like the target.
    engine::Ref<engine::RectTransform> hotArea;
    /// Moved by the finger offset.
    engine::Ref<engine::RectTransform> targetRectTf;
    /// Turned by the finger angle.
    engine::Ref<engine::RectTransform> anchorRectTf;
    /// The hand, whose icon points up; it is turned once so that angle 0 points right.
    engine::Ref<engine::RectTransform> finger;
    /// The line beside the frame that says what to tap, and its words.
    engine::Ref<engine::RectTransform> caption;
    engine::Ref<engine::Text> captionText;
    /// Whether the caption shows at the next placing.
    bool captioned = true;
    /// Room the caption keeps under its words for the guide's skip button, which rides on it
    /// wherever the caption stands; (0, 0) when the guide offers no skip.
    engine::Vector2 captionRider{0.0f, 0.0f};
    /// The height of the caption's line of words, at the plate's top.
    static constexpr float kCaptionLine = 64.0f;
    /// The text key of the caption's words for a control whose own words name no action (a
    /// cross, an arrow, a count); empty to say "Tap" with the control's label.
    std::string captionKey;
    /// The path of a control whose label names the target where the target shows none of its
    /// own (a map building, named on its plate); empty to name the target by its own label.
    std::string captionNamePath;
    /// Where a tap on the target is reported; none once the item is hidden.
    engine::Delegate<void(TutorialStep)> completeStep;

    /// The mask page, made when missing.
    ZarnGUI::PopPage_HotAreaMask* HotAreaPage();
    /// Places the finger on the control at the path and hooks its button (or the button at
    /// `clickPath`, when given) for `state`. Returns the target's rectangle, or null when the path
    /// leads nowhere; nothing changes then.
    engine::RectTransform* RefreshHotArea(const std::string& targetUIPath, float angle, TutorialStep state, bool isHang,
                                          const std::string& clickPath = {});
    void HideClickItem();
    void OnClick();

    /// The rectangle at a target path, below the map canvas for "MapUI/" paths and below the UI
    /// root otherwise; null when there is none.
    static engine::RectTransform* GetUiRectTransform(const std::string& path);
    static engine::Vector2 GetPosOffset(const std::string& targetUIPath);
    /// Where a hanging finger's tip goes, from the control's centre, and how the hand is turned.
    struct Approach {
        engine::Vector2 tip;
        float angle = 0.0f;
    };
    /// How far the hand reaches back from the point it is placed at (its drawn tip lies some way
    /// short of it), and how far inside the control's edge that point rests.
    static constexpr float kHandReach = 170.0f;
    static constexpr float kTipInset = 56.0f;
    /// The side a finger comes at a control from, in the space of the screen it lies on.
    static Approach ChooseApproach(const engine::Rect& screen, engine::Vector2 centre, engine::Vector2 half);
    /// The side `ChooseApproach` picks, or, where the hand would lie there on some of the page's
    /// `words`, the side (below, right or left) on the screen where it covers the least of them.
    static Approach ClearestApproach(const engine::Rect& screen, engine::Vector2 centre, engine::Vector2 half,
                                     std::span<const engine::Rect> words);
    /// The box the hand is drawn in, coming at a control centred at `centre` the `way` given.
    static engine::Rect HandBox(engine::Vector2 centre, const Approach& way);
    /// Where the caption of `size` stands, as an offset from the control's centre: above the
    /// control, below it, right of it, left of it, or below or above it slid past the hand, the first of these that
    /// lies whole on the screen and clear of the hand and of every text in `words` (rectangles in the screen's space).
    /// Where none is clear, the one on the screen that covers the least of them.
    static engine::Vector2 ChooseCaptionSpot(const engine::Rect& screen, engine::Vector2 centre, engine::Vector2 half,
                                             engine::Vector2 size, const engine::Rect& hand,
                                             std::span<const engine::Rect> words);
    /// The part of a shown text's rectangle its words fill, in the local space of `space`; none for
    /// a hidden or empty text.
    static std::optional<engine::Rect> WordsBox(const engine::Text& text, const engine::RectTransform& space);
    /// A rectangle's box in the local space of `space`; none for no rectangle or an empty one.
    static std::optional<engine::Rect> BoxOf(const engine::RectTransform* rect, const engine::RectTransform& space);
    /// How much of `words` the box lies on, as the area of the overlaps.
    static float Covered(const engine::Rect& box, std::span<const engine::Rect> words);
    /// A world point in the local space of a rectangle, through the UI camera; (0, 0) if it misses.
    /// A hanging finger is placed in the space of the mask page it hangs under.
    static engine::Vector2 WorldToViewPosition(const engine::RectTransform& rect, engine::Vector3 worldPosition);

    /// What the caption says for a control: "Tap" with the control's own label, or, for a
    /// control whose words are no name (a count, a price), that the lit control is the one.
    static std::string CaptionFor(const engine::RectTransform& target);
    /// The action a paying button's label names, apart from its price and count ("Create" of
    /// "36 · Create ×3"); any other label as it stands.
    static std::string ActionOf(const std::string& label);
    /// Whether a control's label names it: a letter of any script, not only digits, signs,
    /// arrows, crosses and icon glyphs.
    static bool IsName(const std::string& text);

    TutorialStep State() const { return _state; }
    engine::Button* TargetButton() const { return _targetButton.Get(); }

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    /// A hanging finger keeps to its control when the layout moves it (a resized window).
    void OnLateFrame() override;

private:
    void SetClickCallBack(const std::string& path, TutorialStep state);
    void Unhook();

    void FollowTarget();
    /// Sets the caption's words and stands it beside the frame (`ChooseCaptionSpot`) when the
    /// item hangs under the mask page, above the frame otherwise.
    void PlaceCaption(const engine::RectTransform& target, engine::Vector2 half, const engine::Rect* screen,
                      const engine::Rect* hand, std::span<const engine::Rect> around);
    /// The words and buttons shown on the pages in view, beside the target's own, in the hang
    /// space: where the caption and the hand must not stand.
    std::vector<engine::Rect> WordsAround(const engine::RectTransform& target,
                                          const engine::RectTransform& space) const;

    engine::Ref<engine::Button> _targetButton;
    /// The control a hanging finger sits on, and the rectangle whose space it is placed in.
    engine::Ref<engine::RectTransform> _hungOn;
    engine::Ref<engine::RectTransform> _hangSpace;
    TutorialStep _state = TutorialStep::None;
    engine::Ref<ZarnGUI::PopPage_HotAreaMask> _hotAreaPage;
    /// The skip button's room the caption was last placed with, on a control it does not follow.
    engine::Vector2 _placedRider{0.0f, 0.0f};
};

} // namespace Zarn
