#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"

#include "engine/math/rect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/hud/own_plane_outline.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Zarn {

class TargetRect;

/// Hands out the target frames: every living unit other than the player's has one, taken from a
/// queue of free frames (five made in advance, more when needed, none destroyed in battle), and
/// each frame's placement runs after every unit has moved. A frame whose unit is gone goes back
/// to the queue, one a frame. Once the battle is over every frame parks out of view. A frame whose
/// brackets or words would stand over one of the HUD's controls, plates or banners stands aside,
/// just clear of it and within the screen's safe frame; where no such place is near, it fades out
/// there, quickly but not in one frame, so that a frame passing a control's edge does not blink.
/// So does one that would stand over the player's own plane.
class TargetRectMgr : public ComponentSingleton<TargetRectMgr> {
public:
    static constexpr int PreInitSize = 5;
    static constexpr engine::Vector3 kParkedLocalPosition{0.0f, 100000.0f, 0.0f};
    /// How much of a frame shows over a control.
    static constexpr float kOverControlAlpha = 0.0f;
    /// How fast a frame fades out over a control and back, in alpha a second.
    static constexpr float kFadePerSecond = 8.0f;
    /// The HUD's controls and its clock and flight panel, by their path under the HUD page.
    static const std::vector<const char*>& ControlPaths();
    /// The battle's banners (the mode's title, the waves, the warnings), by their path under the
    /// battle HUD that holds the frames.
    static const std::vector<const char*>& BannerPaths();
    /// The screen box a frame covers: its brackets and the labels that show (empty ones left out).
    static engine::Rect Cover(const engine::Rect& frame, const engine::Rect& name, const engine::Rect& distance);
    /// A frame's alpha `seconds` later, fading towards none over a control and whole elsewhere.
    static float FadeStep(float alpha, bool over, float seconds);
    /// A rectangle's box on the screen, in pixels.
    static engine::Rect ScreenBox(const engine::RectTransform& rect);
    /// The screen boxes of the HUD's controls and plates as the frames last saw them; none
    /// without a manager.
    static const std::vector<engine::Rect>& ControlBoxes();
    /// Whether the rectangle, in screen pixels, runs into any of the others.
    static bool Overlaps(const engine::Rect& rect, const std::vector<engine::Rect>& others);
    /// Whether the rectangle runs into any of the controls' boxes, a square box standing for the
    /// round button drawn inside it: words beside a button's round edge leave it alone.
    static bool Meets(const engine::Rect& rect, const std::vector<engine::Rect>& controls);
    /// Whether any of the points, in screen pixels, stands inside the rectangle: a frame that
    /// holds a corner of the own plane's outline would be drawn over the plane.
    static bool HoldsAny(const engine::Rect& rect, const std::vector<engine::Vector2>& points);
    /// How far a control's box may be from square and still hold a round button, as a share.
    static constexpr float kSquareTolerance = 0.02f;
    /// The gap, in pixels, a frame that stands aside keeps from the control it gives way to.
    static constexpr float kAsideGap = 8.0f;
    /// The farthest, in pixels, a frame stands aside from its unit; past that it fades instead.
    static constexpr float kFarthestAside = 240.0f;
    /// The shortest move, in screen pixels, that takes the cover clear of every control's box and
    /// keeps it inside `safe`: along one axis, to just past the edge of a control it meets. None
    /// when it is clear already (a zero move) or when no move within `kFarthestAside` does.
    static std::optional<engine::Vector2>
    AsideShift(const engine::Rect& cover, const std::vector<engine::Rect>& controls, const engine::Rect& safe);

    /// Where a frame stands on the screen, in pixels: its brackets, its name and its distance
    /// (empty rectangles for a label without words), and how far its unit is.
    struct LabelSpot {
        engine::Rect frame;
        engine::Rect name;
        engine::Rect distance;
        float range = 0.0f;
    };
    /// Whose name and distance show, one flag for each spot: nearest first, a frame's labels show
    /// unless they would run into the brackets or the shown labels of a nearer frame, so that
    /// close frames never pile their words into one block. Labels `hiddenBefore` (a flag for each
    /// spot, or none) come back only once they stand `kLabelMargin` clear, so that words at the
    /// edge of another frame's do not blink on and off as the frames drift.
    static std::vector<bool> LabelsShown(const std::vector<LabelSpot>& spots,
                                         const std::vector<bool>& hiddenBefore = {});
    /// How far clear, in pixels, hidden labels must stand before they show again.
    static constexpr float kLabelMargin = 12.0f;

    /// The frame of the unit with that hash code, or null.
    TargetRect* GetTargetRect(int actorNumber) const;
    int RectCount() const { return _made; }
    int FreeCount() const { return static_cast<int>(_availableTargetRects.size()); }

protected:
    void Construct() override;
    void Release() override {}
    void OnLateFrame() override;

private:
    TargetRect* MakeRect();
    /// The screen rectangles of the HUD's controls on show now; the controls are looked up by
    /// their paths once for each HUD page, and the list's room is kept from frame to frame.
    const std::vector<engine::Rect>& ControlRects();
    /// Hides the names and distances of the farther of frames whose words would meet.
    void PlaceLabels();
    /// Moves each frame aside where it would cover a control or a banner, or fades it out there.
    void FadeOverControls();
    /// The screen's box inside the margin that frames keep, in pixels.
    engine::Rect SafeBox() const;
    /// The frames' local units in one screen pixel.
    float LocalPerPixel() const;
    /// How far, in pixels, frames that stand aside keep from the screen's edges.
    static constexpr float kSafeMargin = 16.0f;

    std::deque<engine::Ref<TargetRect>> _availableTargetRects;
    std::map<int, engine::Ref<TargetRect>> _targetRects;
    int _made = 0;
    engine::Ref<engine::GameObject> _controlsPage;
    std::vector<engine::Ref<engine::RectTransform>> _controls;
    std::vector<engine::Rect> _controlBoxes;
    std::vector<LabelSpot> _spots;
    std::vector<TargetRect*> _spotRects;
    // The frames faded at least once with their present unit.
    std::set<const TargetRect*> _fadedFrames;
    OwnPlaneOutline _ownPlane;
};

} // namespace Zarn
