#pragma once

#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"
#include "game/planes/catalogue/plane_category.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Transform;
class SwipeGesture;
} // namespace engine

namespace Zarn {

class ShadowManager;

/// The hangar's plane carousel. It decides which planes the hangar shows and in which order (the
/// owned ones, those open for unlocking and the season's trial planes, category by category),
/// puts one model at a time on the stand, and remembers which unlocked planes the player has had
/// shown. Models are loaded once per scene and kept hidden, so coming back to a plane loads
/// nothing. Every shown plane is announced with "ChangePlane".
class Han : public ComponentSingleton<Han> {
public:
    /// Where the models' pivot stands under the stand, and its scale: off the stand's middle and
    /// a tenth smaller, so that the widest plane stays clear of the gains listed on the page's left
    /// while a small one stands in the middle of the floor's ring. The ground shadow lies there too.
    static constexpr float kPivotAside = -1.8f;
    static constexpr float kPivotAhead = 0.6f;
    static constexpr float kPivotScale = 0.9f;
    /// The stand the pivot of the models hangs under; set by the scene.
    engine::Ref<engine::Transform> stand;
    /// The plane's ground shadow, when the scene has one.
    engine::Ref<ShadowManager> shadowManager;

    /// The plane shown; none before the first.
    std::optional<std::string> CurrentPlaneCode() const;
    /// Shows a plane, rebuilding the lists first when it is not among them; the camera goes back
    /// to its normal pose the first time the plane's model is loaded.
    void FocusPlane(const std::string& planeCode);
    /// Switches the hangar's 3D camera on or off.
    void Active3DCamera(bool active);
    /// The hangar's 3D camera, or null.
    engine::Camera* Camera3D();
    const std::vector<std::string>& GetSeenUnlockPlanes() const { return seenUnlockPlanes; }
    /// The shown planes of a category; empty when it has none.
    std::vector<std::string> GetDisplayPlanes(PlaneCategory category) const;
    bool isInDisplayPlanes(const std::string& planeCode) const;
    /// The shown plane's place among all shown planes; -1 when it is not there.
    std::int32_t GetCurrentPlaneIndex() const;
    /// Steps through all shown planes, wrapping at both ends.
    void SwitchPlaneInLoop(std::int32_t indexOffset);
    /// After a sale: the plane at that place, past the end the first and before it the last.
    void ChangeFoucsPlaneBySell(std::int32_t index);
    /// Steps without wrapping; false at the end.
    bool OnPlaneDetailPageNext();
    bool OnPlaneDetailPagePre();
    bool IsEndDisplayPlaneForDetailPage() const;
    bool IsStartDisplayPlaneForDetailPage() const;
    void LoadPlane(const std::string& planeCode, bool ignoreCamera);
    void RefreshShowPlaneNames();
    static bool AutoRotate() { return _autoRotate; }
    /// Turns the close-up's rotation between automatic and by hand; sends "HangarSwitchRotateMode".
    static void SwitchAutoRotate();
    void SetVisibility(bool visible);
    engine::Transform& PlanePivotTrans();
    /// The owned plane of the list with the highest number in its code; the first listed when
    /// none is owned, and empty for an empty list.
    static std::string GetMaxIdAndOwnerPlane(const std::vector<std::string>& planes, PlaneCategory category);
    /// The display order's weight of a plane.
    static std::int32_t CalcSortWeight(const std::string& planeCode);
    /// Sorts in display order: usable trial planes first, then by weight.
    static void SortPlaneDisplayOrder(std::vector<std::string>& planes);

protected:
    void Construct() override {}
    void Release() override {}
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void OnChangeCategory(PlaneCategory category);
    void OnClickDot(std::int32_t index);
    void OnProfileUpdate();
    void OnSwip(engine::SwipeGesture& gesture);
    void LoadSeenUnlockPlane();
    void ShowAt(std::int32_t index, bool ignoreCamera);

    static inline bool _autoRotate = false;
    std::int32_t lastOwnPlanesCnt = 0;
    std::vector<std::string> seenUnlockPlanes;
    PlaneCategory currentCategory = PlaneCategory::C;
    std::map<PlaneCategory, std::vector<std::string>> CategoryAndPlanes;
    std::vector<std::string> showPlanes;
    std::optional<std::string> _currentPlane;
    engine::Ref<engine::Transform> planePivotTrans;
    std::map<std::string, engine::Ref<engine::GameObject>> _planes;
    engine::Ref<engine::Camera> cam3D;
};

} // namespace Zarn
