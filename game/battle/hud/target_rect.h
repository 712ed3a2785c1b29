#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/battle/modes/camp.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
class Text;
class UIImage;
} // namespace engine

namespace Zarn {

class LockRectMove;
class PlayerAgent;
class UnitManager;

/// The frame the HUD draws over another unit of the battle: its name, a health bar (graded from
/// red to green for friends, one colour for enemies), an objective marker, a score badge in the
/// escort battle, a network icon for other players online, and the missile lock. A rectangle
/// follows one unit at a time; the manager hands it to the next once its unit is gone.
class TargetRect : public engine::Component {
public:
    static constexpr engine::Vector3 InvisiablePos{0.0f, -200000.0f, 0.0f};
    static constexpr engine::Vector3 BloodBarPosDefault{0.0f, -55.0f, 0.0f};
    static constexpr engine::Vector3 BloodBarPosBoss{0.0f, -73.0f, 0.0f};
    static constexpr engine::Vector3 AliasTextPosDefault{0.0f, 68.0f, 0.0f};
    /// A plane's length, in world units, for how large it is drawn.
    static constexpr float kPlaneLength = 14.0f;
    /// Drawn shorter than this, in screen pixels, a plane shows its outline in its frame.
    static constexpr float kSpeckPixels = 28.0f;

    engine::Ref<engine::UIImage> NetworkState;
    /// The network icon's glyph inside `NetworkState`.
    engine::Ref<engine::Text> NetworkIcon;
    engine::Ref<engine::Text> AliasText;
    /// How far the unit is from the player's plane, in the altitude's unit, under the health bar.
    engine::Ref<engine::Text> DistanceText;
    engine::Ref<engine::UIImage> BloodBar;
    engine::Ref<engine::UIImage> BloodBarBKG;
    engine::Ref<engine::GameObject> ScoreObj;
    engine::Ref<engine::UIImage> ScoreSprite;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::GameObject> RankIconObj;
    engine::Ref<engine::GameObject> RectBattery;
    engine::Ref<engine::GameObject> RectBoss;
    engine::Ref<engine::GameObject> RectFriend;
    engine::Ref<engine::GameObject> RectNormal;
    engine::Ref<engine::GameObject> TriangleTarget;
    /// A plane's outline at the frame's middle, turned the way the plane flies, while the plane
    /// itself is drawn too small to make out there.
    engine::Ref<engine::GameObject> Silhouette;
    std::vector<engine::Color> BloodColors{engine::Color::Red(), {1.0f, 1.0f, 0.0f, 1.0f}, engine::Color::Green()};
    engine::Color OpponentColor{1.0f, 0.392f, 0.0f, 1.0f};

    void InitTarget(UnitManager& unit);
    /// Places the rectangle for this frame; false once its unit is gone or dead.
    bool UpdateTargetRect();
    void SetAlias(const std::string& text);
    /// Shows the distance to the unit, in steps of ten; a distance of none hides the figure.
    void SetDistance(std::optional<float> metres);
    /// Where a frame at `point` stands so that it and its name and bars stay whole inside a
    /// parent of `size` centred on the origin: the point itself when they fit.
    static engine::Vector2 KeepInside(engine::Vector2 point, engine::Vector2 size);
    void SetBlood(float progress);
    /// Shows or hides the name and the distance, leaving the brackets and the bars as they are.
    void ShowLabels(bool shown);
    bool LabelsShown() const { return _labelsShown; }
    /// How far the unit was from the player's plane when the frame was last placed; none while
    /// it is off the screen or the player has no plane.
    std::optional<float> Range() const { return _range; }
    void UpdateNetworkState();
    /// The network icon shown now: "Wiff_Disconnect", "Wiff_Slow", or empty while hidden.
    std::string NetworkIconName() const;
    void Locking(float distance, float time);
    void Locked();
    void UnLock();
    /// Whether the frame shows a finished lock: its seal is up.
    bool LockSealed() const;

    UnitManager* Unit() const;
    LockRectMove* LockDisplay() const;

    /// How many pixels long a thing `length` long is drawn `distance` away through a camera with
    /// that vertical field of view, on a screen that many pixels high.
    static float DrawnPixels(float length, float distance, float fieldOfView, float screenHeight);

    /// The friendly bar's colour at a fill: a blend along the gradient, the last past its end.
    static engine::Color BloodColor(const std::vector<engine::Color>& colors, float progress);

private:
    void ChooseFrame(UnitManager& unit);
    /// Shows the outline for a plane drawn too small, turned by its heading on the screen.
    void PlaceSilhouette(const engine::Camera& camera, engine::Vector3 screen);
    void SetScoreBadge(const UnitManager& unit);
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    /// Shows the named icon, or hides it for none.
    void ShowNetworkIcon(const char* spriteName);

    engine::Ref<UnitManager> _unitManager;
    engine::Ref<engine::Transform> _targetTransform;
    Camp _camp = Camp::Null;
    engine::Ref<LockRectMove> _lockRectMove;
    void ShowLockSeal(bool shown);
    // Online, the seat's agent of another player; none for computer planes and offline.
    engine::Ref<PlayerAgent> _playerAgent;
    std::int32_t _shownDistance = -1;
    std::optional<float> _range;
    bool _labelsShown = true;
    bool _isPlane = false;
    bool _hasPeak = false;
    float _peakDuration = 0.0f;
};

} // namespace Zarn
