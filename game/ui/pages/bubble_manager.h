#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton_ac.h"
#include "game/ui/pages/bubble_direction.h"

#include <string>

namespace engine {
class Camera;
class GameObject;
class RectTransform;
} // namespace engine

namespace ZarnGUI {

class AbstractBubble;
class AbstractPage;
class PageParam;

/// Shows one bubble at a time beside the element the player just tapped, on the bubble layer of
/// the page manager: it picks the side when asked, anchors the bubble on the element, and closes
/// it when the player touches elsewhere, drags, or taps the same element again.
class BubbleManager : public Zarn::ComponentSingletonAC<BubbleManager> {
public:
    /// The shared instance, made when first needed (declared here so that scripts reach it).
    static BubbleManager* Inst();

    engine::Ref<engine::GameObject> lastClickGo;
    bool bubbleShown = false;
    engine::Ref<AbstractBubble> CurrentBubble;
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::RectTransform> BubbleParentRect;
    /// While set, touches never close the bubble (one with a reward still to collect).
    bool DisableCheckEveryFrame = false;
    bool DisableCheckThisFrame = false;
    /// Layout units of drag that close the bubble.
    float fingerMoveThreshold = 10.0f;
    float pixelPerUnit = 1.0f;
    engine::Vector2 fingerDownPos;
    static inline engine::Vector2 bubbleParentRectSize;

    /// Opens the bubble at the selected element; none when nothing is selected, or when the same
    /// element was tapped again, which closes its bubble.
    AbstractPage* Show(const std::string& bubbleName, BubbleDirection direction, const PageParam* param = nullptr);
    AbstractPage* DoShow(const std::string& bubbleName, BubbleDirection direction, const PageParam* param,
                         engine::RectTransform& element);
    void HideCurrentBubble();
    BubbleDirection CalcDirection(const engine::RectTransform& element, BubbleDirection direction) const;
    engine::Vector3 CalcWorldPos(const engine::RectTransform& element, BubbleDirection direction) const;
    engine::Vector3 CalcWorldPos(const engine::RectTransform& element, engine::Vector2 localPoint,
                                 BubbleDirection direction) const;
    /// The shift that brings a body back inside the bubble layer; it may stick out by 10 units.
    static engine::Vector2 CalcBodyAdjustScreenOffset(engine::Vector2 bodyAnchorPos, engine::Vector2 bubbleAnchorPos,
                                                      engine::Vector2 bodySize, engine::Vector2 bodyPivot);
    /// The anchored position that keeps a rectangle in place when its pivot changes.
    static engine::Vector2 CalcNewAnchorPos(engine::Vector2 rectSize, engine::Vector2 newPivot,
                                            engine::Vector2 oldPivot, engine::Vector2 oldAnchorPos);
    /// The side of the layer's centre a point lies on, as `CalcDirection` picks it.
    static BubbleDirection DirectionOfPoint(engine::Vector2 local);
    /// Above a point in the layer's lower half, below one in its upper half, so that a bubble
    /// opened at a list's top row stays clear of the page's header and the screen's edge.
    static BubbleDirection VerticalSideOfPoint(engine::Vector2 local);

    /// Reads the bubble layer's size again; whether it changed since it was last read.
    bool MeasureLayer();

protected:
    void Construct() override;
    void Release() override;
    void OnLateFrame() override;

private:
    /// The layer was resized a frame ago: the page under the bubble lays itself out again then,
    /// so the bubble is put back beside its element once more.
    bool _placeAgain = false;
};

} // namespace ZarnGUI
