#pragma once

#include "engine/base/delegate.h"
#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/base/component_singleton_ac.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sequence;
class Transform;
} // namespace engine

namespace ZarnGUI {

class AbstractPage;

/// The floating line of a text tip: it rises and fades out, and starts again from the bottom,
/// fully opaque, whenever a new tip comes. The template "TipsTemplate" carries it and sets its
/// parts, distances and curves. A tip speaks of the page it was given on: it goes at once when
/// another page comes over that page or takes its place, or when that page closes.
class TextTipData : public engine::Component {
public:
    std::shared_ptr<engine::Sequence> sequence;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Text> text;
    float moveDuration = 1.5f;
    float moveStart = 300.0f;
    float moveEnd = 450.0f;
    /// How far the rise stands higher while the hangar's main page is shown uncovered, whose
    /// buttons and index dots fill the screen's bottom edge; looked at every frame, so a tip given
    /// as a pop-up closes over the main page goes up with it.
    float mainPageLift = 0.0f;
    /// The same over the diamond offer for missing resources, whose frame leaves room between
    /// its bottom edge and the buttons along the bottom of the page beneath.
    float moneyOfferLift = 0.0f;
    /// The same over the battle HUD and the layout editor with no pop-up over them, above the
    /// flight panel at the bottom's middle.
    float flightPanelLift = 0.0f;
    /// The same over the campaign map with no pop-up over it, above the hint along its bottom.
    float mapHintLift = 0.0f;
    engine::AnimationCurve moveAnimationCurve;
    /// Seconds the tip stands fully opaque before its fade of `alphaDuration` begins.
    float alphaHold = 0.0f;
    float alphaDuration = 2.5f;
    float alphaStart = 1.0f;
    float alphaEnd = 0.0f;
    engine::AnimationCurve alphaAnimationCurve;

    void Restart(const std::string& tip, engine::Color color);
    /// A rectangle of the room the tip keeps off: a control, a text, a picture, a pop-up's frame
    /// or a line of a panel's border, measured from the room's bottom left corner.
    struct Keep {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
    };
    /// Where a tip `width` by `height` whose foot rises from `start` to `end` stands clear of
    /// every kept rectangle by `clearance`, in a room `roomWidth` by `roomHeight`: the offset of
    /// its centre from the room's middle and how much higher than its own rise it stands. It is
    /// sought just above the bottom edge first, then under the top edge, then anywhere between,
    /// each nearest the middle; none when the room holds no free place.
    static std::optional<engine::Vector2> FreeSpot(const std::vector<Keep>& keep, float roomWidth, float roomHeight,
                                                   float width, float height, float start, float end, float clearance);
    /// Whether the tip stands clear of every kept rectangle at `spot` (offset and lift), whole in
    /// the room.
    static bool Free(const std::vector<Keep>& keep, float roomWidth, float roomHeight, float width, float height,
                     float start, float end, float clearance, engine::Vector2 spot);
    /// Everything on screen now that the tip keeps off, dimmed pages beneath a pop-up too, and
    /// every pop-up's frame whole.
    std::vector<Keep> Kept() const;
    /// Where the tip stands under the pages shown now: the offset of its centre and its lift.
    engine::Vector2 Placement();
    /// How much higher than its own rise the tip stands under the pages shown now, when the
    /// screen holds no free place for it.
    float Lift() const;
    /// The least lift that keeps the tip off every control along the bottom of the screen.
    float ClearOfControls() const;
    /// The least lift that keeps every shown pop-up's frame border out of the tip already risen
    /// by `lift`: a tip read across a border reads as part of neither, so it stands under all
    /// frames or inside them, and above the top one where that fits.
    float ClearOfFrame(float lift) const;
    /// The lift of a tip risen by `lift` whose path runs from `start` to `top` (its top at the end
    /// of the rise, unlifted) so that none of the `edges` runs through it, keeping `clearance`
    /// above each edge.
    static float LiftPastEdges(std::vector<float> edges, float start, float top, float clearance, float lift = 0.0f);
    /// The lift of a tip risen by `lift`, `height` tall, starting at `start`, when the top pop-up's
    /// frame spans `frameBottom` to `frameTop` in a room `roomHeight` tall: the tip stands above
    /// the frame where it fits, keeping `clearance` to the frame and to the room's top.
    static float OverTopFrame(float lift, float start, float height, float frameBottom, float frameTop,
                              float roomHeight, float clearance);
    /// The highest the tip's foot may rise and still be seen whole.
    float Ceiling() const;
    static constexpr float kTipClearance = 8.0f;
    /// Builds the animation once; later calls jump a running one to its end.
    void Create();
    /// Pages that open this soon after the tip came, before the player's next tap, came with it
    /// (a refusal and the offer that follows it) and do not close it; pages that close this soon
    /// hand it to the page beneath.
    static constexpr double kSettleSeconds = 0.25;

protected:
    void OnFrame() override;
    void OnObjectDestroyed() override;

private:
    /// The area the tip rises in: its parent's rectangle.
    engine::RectTransform* Room() const;
    /// The pages shown when the tip came, and those that opened while it settled.
    std::vector<engine::Ref<AbstractPage>> _pagesBeneath;
    double _startedAt = 0.0;
    std::uint64_t _stepsAtStart = 0;
    /// Whether the tip came over a page, and so goes with it.
    bool _anchored = false;
    /// The placement last found, and when: the pages beneath may change under a running tip.
    engine::Vector2 _placed{0.0f, 0.0f};
    double _placedAt = -1.0;
    /// Whether the placement was found free, and so is kept while it stays free.
    bool _held = false;
};

/// The transient feedback every page gives without a page of its own: the one floating text tip
/// (a new tip cuts the running one off) and the reward tips that fly from where a reward was
/// collected, as many at once as are asked for.
class TipsMgr : public Zarn::ComponentSingletonAC<TipsMgr> {
public:
    /// The shared instance, made when first needed (declared here so that scripts reach it).
    static TipsMgr* Inst();

    std::string TemplatePath = "TipsTemplate";

    /// The key's text in the colour; transparent black is white, pure red the interface red.
    void Create(const std::string& key, engine::Color color);
    void Create(const std::string& key, engine::Color color, const std::vector<std::string>& args);
    /// Ends the running tip at once if it shows the key's text: what it said no longer holds.
    void Withdraw(const std::string& key);
    void CreateRewardTip(const std::string& iconName, const std::string& tip, engine::Vector3 worldPosition,
                         float delay, engine::Delegate<void()> onComplete);
    void CreateRewardTip(const std::string& iconName, const std::string& tip, engine::Vector3 worldPosition,
                         engine::Delegate<void()> onComplete);

    TextTipData* TipData();
    engine::Transform* TipParent();

    static engine::Color MapColor(engine::Color color);

protected:
    void Construct() override;
    void Release() override;

private:
    engine::Ref<TextTipData> _tipTemplate;
    engine::Ref<TextTipData> _tipData;
    engine::Ref<engine::Transform> _tipParent;
};

} // namespace ZarnGUI
