/*
 * Builds the ordered lists of planes the hangar shows and puts one model at a time on a shared
 * pivot under the stand. Category buttons, dots, swipes, the detail page and outside callers all
 * end in LoadPlane, which swaps the visible model, updates the camera, pendant, shadow and saved
 * state, and announces the change. RefreshShowPlaneNames fills one flat list for stepping by index
 * and one list per category for the dots, and it has to run again when the set of available planes
 * changes. Loaded models stay in a map by plane code and are only hidden, so the second showing of
 * a plane skips the asset load.
 */
#include "game/hangar/carousel/han.h"
#include "game/hangar/decorations/plane_component_visible_controller.h"
#include "game/planes/appearance/appearance_control.h"
#include "game/planes/appearance/plane_material_loader.h"

#include "engine/assets/model_asset.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/input/gestures/gesture.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/effects/shadow_manager.h"
#include "game/battle/flight/player_plane_template_hierarchy_keeper.h"
#include "game/battle/input/ext_gestures.h"
#include "game/core/base/messenger.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/local/local_settings.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/hangar/camera/finger_rect.h"
#include "game/hangar/camera/outside_camera_manager.h"
#include "game/hangar/decorations/plane_pendant_mgr.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/ui/pages/marks/mark_storage.h"
#include "game/ui/pages/page_hepler.h"

#include <algorithm>
#include <charconv>

namespace Zarn {

namespace {

constexpr const char* kSeenUnlockPlanes = "SeenUnlockPlanes";
constexpr const char* kPlaneBundle = "plane/playerprefab.ab";

// False when there is no season profile, so callers need no null check of their own.
bool SeasonTrialPlane(const std::string& code) {
    auto season = ProfileMgr::Get<SeasonManualProfile>();
    return season && season->IsExperiencePlane(code);
}

} // namespace

std::optional<std::string> Han::CurrentPlaneCode() const {
    return _currentPlane;
}

// Each listener added here has its match in OnDisabled; a new one must be added to both, or it
// stays registered while the carousel is disabled.
void Han::OnEnabled() {
    Messenger<PlaneCategory>::AddListener("ChangeCategory", {this, &Han::OnChangeCategory});
    Messenger<std::int32_t>::AddListener("ClickDotToChangePlane", {this, &Han::OnClickDot});
    Messenger<>::AddListener("UserProfileUpdate", {this, &Han::OnProfileUpdate});
    ExtGestures::OnSwipeEvt.Add({this, &Han::OnSwip});
}

void Han::OnDisabled() {
    Messenger<PlaneCategory>::RemoveListener("ChangeCategory", {this, &Han::OnChangeCategory});
    Messenger<std::int32_t>::RemoveListener("ClickDotToChangePlane", {this, &Han::OnClickDot});
    Messenger<>::RemoveListener("UserProfileUpdate", {this, &Han::OnProfileUpdate});
    ExtGestures::OnSwipeEvt.Remove({this, &Han::OnSwip});
}

// The saved seen list has to be read before the first LoadPlane. LoadPlane may append to that list
// and write the whole of it back, so loading a plane first would overwrite the stored codes with a
// nearly empty list.
void Han::OnFirstFrame() {
    LoadSeenUnlockPlane();
    RefreshShowPlaneNames();
    LoadPlane(ProfileMgr::Get<PlaneProfile>()->CurrentPlane(), false);
}

void Han::OnFrame() {
    // In the close-up's automatic mode the plane turns on its stand, a tenth of a turn a second.
    if (_autoRotate && planePivotTrans && CameraCloseUp::Exist() && CameraCloseUp::Inst()->IsCloseUp) {
        engine::Vector3 euler = planePivotTrans->GetLocalEulerAngles();
        // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.02
        // s adds 0.72 degrees. LoadPlane sets the pivot's rotation anew, so the turn gathered here
        // ends with the next plane shown.
        euler.y += 36.0f * engine::Time::DeltaTime();
        planePivotTrans->SetLocalEulerAngles(euler);
    }
}

// Rebuilds both lists from the catalogue. A plane needs a catalogue row that is open, and must
// then be owned, be of the unlock kind or be a season trial plane. The shown plane is not touched,
// but its index may differ afterwards.
void Han::RefreshShowPlaneNames() {
    showPlanes.clear();
    CategoryAndPlanes.clear();
    auto profile = ProfileMgr::Get<PlaneProfile>();
    auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    // The loop includes the End value itself. A category without planes still gets an entry, with
    // an empty list.
    for (std::int32_t c = 0; c <= static_cast<std::int32_t>(PlaneCategory::End); ++c) {
        const auto category = static_cast<PlaneCategory>(c);
        std::vector<std::string> kept;
        for (const std::string& code : catalogue->GetPlaneList(category)) {
            const auto row = catalogue->GetPlaneEtcInfo(code);
            if (!row || !row->IsOpen)
                continue;
            if (profile->IsPlaneOwned(code) || row->AvailableLimt == PlaneAvailableLimit::unlock ||
                SeasonTrialPlane(code))
                kept.push_back(code);
        }
        SortPlaneDisplayOrder(kept);
        // The codes are copied into the flat list before the next line moves the vector away; in
        // the other order showPlanes would receive nothing. The flat list therefore runs category
        // by category, sorted within each.
        showPlanes.insert(showPlanes.end(), kept.begin(), kept.end());
        CategoryAndPlanes[category] = std::move(kept);
    }
    lastOwnPlanesCnt = profile->GetOwnedPlanesCount();
}

// Smaller weights come first. Categories lie 20000 apart, and a plane of the push kind moves
// forward by 10000 plus its place among the owned ones. With Ord 50 in category 1 the weight is
// 20050; for a push plane at owned place 3 it is 20050 - 10003 = 10047, so a higher owned place
// sorts earlier. A code without a catalogue row weighs 0.
std::int32_t Han::CalcSortWeight(const std::string& planeCode) {
    const auto row = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    if (!row)
        return 0;
    std::int32_t weight = row->Ord + static_cast<std::int32_t>(row->Category) * 20000;
    if (row->AvailableLimt == PlaneAvailableLimit::push)
        weight -= ProfileMgr::Get<PlaneProfile>()->GetOwnedPlaneIdx(planeCode) + 10000;
    return weight;
}

void Han::SortPlaneDisplayOrder(std::vector<std::string>& planes) {
    auto profile = ProfileMgr::Get<PlaneProfile>();
    auto first = [&](const std::string& code) { return profile->IsPlaneUsable(code) && SeasonTrialPlane(code); };
    // The sort is not stable, so planes with equal weights may end up in either order. The trial
    // test comes before the weight, so a usable trial plane precedes even a lighter plane that is
    // not one.
    std::sort(planes.begin(), planes.end(), [&](const std::string& a, const std::string& b) {
        const bool fa = first(a), fb = first(b);
        if (fa != fb)
            return fa;
        return CalcSortWeight(a) < CalcSortWeight(b);
    });
}

// The plane is loaded even if the rebuilt lists still lack it; GetCurrentPlaneIndex then returns
// -1 while it is shown.
void Han::FocusPlane(const std::string& planeCode) {
    if (std::find(showPlanes.begin(), showPlanes.end(), planeCode) == showPlanes.end())
        RefreshShowPlaneNames();
    LoadPlane(planeCode, false);
}

// The camera is looked up on first use and kept; the search runs again whenever the reference is
// empty.
engine::Camera* Han::Camera3D() {
    if (!cam3D)
        cam3D = GetGameObject().GetComponentInChildren<engine::Camera>(true);
    return cam3D.Get();
}

// Does nothing without the outside camera manager or while the map camera is the current one, so a
// request made then is dropped, not remembered.
void Han::Active3DCamera(bool active) {
    if (!OutsideCameraManager::Exist() ||
        OutsideCameraManager::Inst()->CurrentCameraType() == OutsideCameraType::MapCamera)
        return;
    if (!cam3D) {
        cam3D = GetGameObject().GetComponentInChildren<engine::Camera>(true);
    }
    if (cam3D)
        cam3D->SetEnabled(active);
}

// Returns a copy, so a caller's list stays valid when RefreshShowPlaneNames clears the map.
std::vector<std::string> Han::GetDisplayPlanes(PlaneCategory category) const {
    const auto found = CategoryAndPlanes.find(category);
    return found != CategoryAndPlanes.end() ? found->second : std::vector<std::string>{};
}

bool Han::isInDisplayPlanes(const std::string& planeCode) const {
    return std::any_of(CategoryAndPlanes.begin(), CategoryAndPlanes.end(), [&](const auto& entry) {
        return std::find(entry.second.begin(), entry.second.end(), planeCode) != entry.second.end();
    });
}

std::int32_t Han::GetCurrentPlaneIndex() const {
    if (!_currentPlane)
        return -1;
    const auto found = std::find(showPlanes.begin(), showPlanes.end(), *_currentPlane);
    return found == showPlanes.end() ? -1 : static_cast<std::int32_t>(found - showPlanes.begin());
}

// An index outside the list goes to the opposite end, however far out it is; this is not a modulo.
// With 5 planes, 5 and 8 both give place 0, and -1 and -2 both give place 4.
void Han::ShowAt(std::int32_t index, bool ignoreCamera) {
    if (showPlanes.empty())
        return;
    const auto last = static_cast<std::int32_t>(showPlanes.size()) - 1;
    if (index > last)
        index = 0;
    else if (index < 0)
        index = last;
    LoadPlane(showPlanes[static_cast<std::size_t>(index)], ignoreCamera);
}

void Han::SwitchPlaneInLoop(std::int32_t indexOffset) {
    // A plane missing from the list has index -1, which still works here: a step of +1 gives 0,
    // the first plane, and a step of -1 gives -2, which ShowAt turns into the last.
    ShowAt(GetCurrentPlaneIndex() + indexOffset, true);
    UnitsAudioHelper::PlayeUIClip("SwitchFocusPlane");
}

void Han::ChangeFoucsPlaneBySell(std::int32_t index) {
    ShowAt(index, false);
    UnitsAudioHelper::PlayeUIClip("SwitchFocusPlane");
}

bool Han::OnPlaneDetailPageNext() {
    if (IsEndDisplayPlaneForDetailPage())
        return false;
    // The end check above keeps this index in range. It also covers an empty list, where -1 >= -1
    // counts as the end. If the shown plane is not listed, -1 + 1 loads the first one.
    LoadPlane(showPlanes[static_cast<std::size_t>(GetCurrentPlaneIndex() + 1)], true);
    return true;
}

bool Han::OnPlaneDetailPagePre() {
    if (IsStartDisplayPlaneForDetailPage())
        return false;
    LoadPlane(showPlanes[static_cast<std::size_t>(GetCurrentPlaneIndex() - 1)], true);
    return true;
}

bool Han::IsEndDisplayPlaneForDetailPage() const {
    return GetCurrentPlaneIndex() >= static_cast<std::int32_t>(showPlanes.size()) - 1;
}

// Index 0 and the -1 of an unlisted plane both count as the start, so OnPlaneDetailPagePre never
// indexes below 0.
bool Han::IsStartDisplayPlaneForDetailPage() const {
    return GetCurrentPlaneIndex() < 1;
}

// Creates the pivot on first use and returns the same one afterwards. The stand is read only at
// creation, so it must be set before the first plane loads; without it the pivot hangs under the
// carousel's own object.
engine::Transform& Han::PlanePivotTrans() {
    if (!planePivotTrans) {
        engine::GameObject& pivot = engine::GameObject::Create("planePivotTrans");
        engine::Transform* parent = stand ? stand.Get() : &GetGameObject().GetTransform();
        pivot.GetTransform().SetParent(parent, false);
        pivot.GetTransform().SetLocalPosition({kPivotAside, 0.0f, kPivotAhead});
        pivot.GetTransform().SetLocalScale({kPivotScale, kPivotScale, kPivotScale});
        planePivotTrans = &pivot.GetTransform();
    }
    return *planePivotTrans;
}

// An empty code is ignored, which callers rely on when a category has no planes. ignoreCamera
// matters only when the model is loaded for the first time; for a model already kept, the camera
// is not sent back whatever its value.
void Han::LoadPlane(const std::string& planeCode, bool ignoreCamera) {
    if (planeCode.empty())
        return;
    auto codes = CfgDataCollection::GetPlaneCodeMgr();
    // Asking for the plane already shown skips the hiding, but the rest still runs: rotation,
    // pendant, shadow and the "ChangePlane" message.
    if (_currentPlane && *_currentPlane != planeCode) {
        if (auto found = _planes.find(*_currentPlane); found != _planes.end() && found->second)
            found->second->SetActive(false);
    }
    auto found = _planes.find(planeCode);
    // An entry whose object no longer exists counts as not loaded; insert_or_assign below then
    // replaces the empty reference.
    if (found == _planes.end() || !found->second) {
        const std::string model = codes->GetPlaneName(planeCode);
        // The model is looked for under its catalogue name first and under the plane code second,
        // both with the same prefix.
        auto asset = ABManager::LoadAsset<engine::ModelAsset>(kPlaneBundle, "F_" + model, false);
        if (!asset)
            asset = ABManager::LoadAsset<engine::ModelAsset>(kPlaneBundle, "F_" + planeCode, false);
        if (!asset) {
            engine::Log::Warning("Han: no model of " + planeCode);
            return;
        }
        engine::GameObject& plane = asset->Instantiate(&PlanePivotTrans());
        plane.SetName(planeCode);
        const float scale = codes->GetPlaneDisplayScale(planeCode);
        // This scale multiplies with the pivot's: a display scale of 1.2 under the pivot's 0.9
        // shows the model at 1.08 relative to the stand. The display position below is shrunk by
        // the pivot in the same way.
        plane.GetTransform().SetLocalScale({scale, scale, scale});
        plane.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        plane.GetTransform().SetLocalPosition(codes->GetPlaneDisplayPosition_3DHangar(planeCode));
        if (auto* keeper = plane.GetComponent<PlayerPlaneTemplateHierarchyKeeper>()) {
            if (keeper->PlaneMaterialLoader)
                keeper->PlaneMaterialLoader->Load(model, false);
            keeper->PlaneCode = planeCode;
        }
        AppearanceControl::EquipEngineInMenu(planeCode, plane.GetTransform());
        AppearanceControl::SetFlyLight(plane.GetTransform());
        // Battle-only parts of the model stay hidden in the hangar.
        for (PlaneComponentVisibleController* part :
             plane.GetComponentsInChildren<PlaneComponentVisibleController>(true))
            part->SetVisible(false);
        found = _planes.insert_or_assign(planeCode, engine::Ref<engine::GameObject>(&plane)).first;
        if (!ignoreCamera && CameraCloseUp::Exist())
            CameraCloseUp::Inst()->Play(false);
    }
    const engine::Vector3 euler = codes->GetGetPlaneDisplayRotation_3DHangar(planeCode);
    // The display rotation goes on the shared pivot, not on the model, so it has to be set for
    // kept models too; otherwise a plane would inherit the angle of the one before it.
    PlanePivotTrans().SetLocalRotation(engine::Quaternion::Euler(euler.x, euler.y, euler.z));
    _currentPlane = planeCode;
    found->second->SetActive(true);
    if (CameraCloseUp::Exist())
        CameraCloseUp::Inst()->focusPlane = found->second;
    if (auto* keeper = found->second->GetComponent<PlayerPlaneTemplateHierarchyKeeper>()) {
        keeper->PlaneCode = planeCode;
        PlanePendantMgr::InstAC()->ShowOn(keeper);
    }
    auto local = ProfileMgr::LocalUserProfile();
    // Asked before ShowPlane is called, so the flag tells whether the plane was new before this
    // showing.
    if (local && local->IsNewUnlockPlane(planeCode))
        SGData::Put("newPlaneFlag", engine::Value(true));
    if (local)
        local->ShowPlane(planeCode);
    auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    // Follows the plane, not the last category button, so the dots refer to the right list after a
    // swipe has crossed into another category.
    currentCategory = catalogue->GetPlaneCategory(planeCode);
    if (shadowManager)
        shadowManager->UpdateShadow(planeCode, &found->second->GetTransform());
    // Sent after _currentPlane and currentCategory are set, so a listener can ask for both. The
    // seen list gains the plane only further down, so at this point GetSeenUnlockPlanes does not
    // yet hold a plane shown for the first time.
    Messenger<std::string>::Broadcast("ChangePlane", planeCode, MessengerMode::DontRequireListener);
    if (catalogue->GetPlaneEtcInfo(planeCode) && catalogue->IsPlaneUnlocked(planeCode) &&
        std::find(seenUnlockPlanes.begin(), seenUnlockPlanes.end(), planeCode) == seenUnlockPlanes.end()) {
        // The search above keeps a code from entering twice. The stored text is rewritten from the
        // full list, so it always replaces what was saved before; without a local profile the list
        // lives in memory only.
        seenUnlockPlanes.push_back(planeCode);
        if (local) {
            auto list = std::make_shared<engine::ValueList>();
            for (const std::string& code : seenUnlockPlanes)
                list->Add(engine::Value(code));
            local->Prefs().SetString(kSeenUnlockPlanes, engine::Json::Write(engine::Value(list)));
        }
    }
    // A plane marked new (the store's featured plane) has now been seen.
    if (MarkStorage::Exist())
        MarkStorage::Inst()->MultipleUseClick(planeCode);
}

void Han::SwitchAutoRotate() {
    // The flag is static: it belongs to no single carousel and keeps its value when the component
    // is created again.
    _autoRotate = !_autoRotate;
    Messenger<>::Broadcast("HangarSwitchRotateMode", MessengerMode::DontRequireListener);
}

void Han::SetVisibility(bool visible) {
    GetGameObject().SetActive(visible);
}

std::string Han::GetMaxIdAndOwnerPlane(const std::vector<std::string>& planes, PlaneCategory category) {
    if (planes.empty())
        return {};
    auto profile = ProfileMgr::Get<PlaneProfile>();
    std::vector<std::string> owned;
    for (const std::string& code : planes) {
        if (profile->IsPlaneOwned(code))
            owned.push_back(code);
    }
    if (owned.empty())
        return planes.front();
    const std::string name(PlaneCategoryName(category));
    // Removes the category's name from the code and reads the digits it then starts with. With the
    // name "C", "C105" gives 105 and "C12a" gives 12; a rest that does not start with a number
    // gives 0.
    auto number = [&](std::string code) {
        // Searching for an empty name succeeds at place 0 and erases nothing, so without this
        // check the loop would never end.
        if (!name.empty()) {
            for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name))
                code.erase(at, name.size());
        }
        std::int64_t value = 0;
        std::from_chars(code.data(), code.data() + code.size(), value);
        return value;
    };
    // Neighbours swap while the left one has the smaller number: highest first, equal numbers in
    // the list's order.
    for (std::size_t pass = 0; pass + 1 < owned.size(); ++pass) {
        // After each pass the smallest remaining number is at the back, so the range shrinks by
        // one. Numbers 3, 7, 5 become 7, 5, 3 in the first pass.
        for (std::size_t i = 0; i + 1 < owned.size() - pass; ++i) {
            if (number(owned[i]) < number(owned[i + 1]))
                std::swap(owned[i], owned[i + 1]);
        }
    }
    return owned.front();
}

void Han::OnChangeCategory(PlaneCategory category) {
    // Set even when the category has no planes. GetMaxIdAndOwnerPlane then returns an empty code,
    // LoadPlane does nothing, and the old plane stays on the stand while the dots already refer to
    // the new category.
    currentCategory = category;
    const std::string code = GetMaxIdAndOwnerPlane(GetDisplayPlanes(category), category);
    LoadPlane(code, true);
}

// Dots count from 1 within the current category: dot 3 loads planes[2]. A number outside the list,
// or the dot of the plane already shown, does nothing.
void Han::OnClickDot(std::int32_t index) {
    const auto planes = GetDisplayPlanes(currentCategory);
    if (index < 1 || index > static_cast<std::int32_t>(planes.size()))
        return;
    const auto at = _currentPlane ? std::find(planes.begin(), planes.end(), *_currentPlane) : planes.end();
    if (at != planes.end() && at - planes.begin() + 1 == index)
        return;
    LoadPlane(planes[static_cast<std::size_t>(index - 1)], true);
}

void Han::OnProfileUpdate() {
    std::int32_t count = ProfileMgr::Get<PlaneProfile>()->GetOwnedPlanesCount();
    // Trial planes are counted along with the owned ones, so the start or end of a trial also
    // triggers a rebuild: 7 owned and 2 on trial give 9, and 8 after one trial ends.
    if (auto season = ProfileMgr::Get<SeasonManualProfile>())
        count += static_cast<std::int32_t>(season->GetExperiencingPlaneList().size());
    if (count != lastOwnPlanesCnt) {
        RefreshShowPlaneNames();
        // RefreshShowPlaneNames has just stored the owned planes alone; writing the full count
        // over it keeps the next comparison like for like.
        lastOwnPlanesCnt = count;
    }
}

void Han::OnSwip(engine::SwipeGesture& gesture) {
    // A guide may be pointing at one plane: the carousel stays where it is.
    if (TutorialMgr::IsWork())
        return;
    if (!ZarnGUI::PageHepler::IsMainPageActiveAndNoBeCover())
        return;
    if (gesture.direction == engine::SwipeDirection::Up || gesture.direction == engine::SwipeDirection::Down)
        return;
    auto settings = ProfileMgr::Get<LocalSettings>();
    // Without local settings only the speed limit applies.
    if ((settings && settings->SwipeScreenType() == 1) || gesture.velocity < 200.0f)
        return;
    // Only the start of the swipe is tested, so the finger may leave the rectangle on its way.
    if (!FingerRect::Contains(gesture.startPosition))
        return;
    const bool leftwards = gesture.direction == engine::SwipeDirection::Left ||
                           gesture.direction == engine::SwipeDirection::UpperLeftDiagonal ||
                           gesture.direction == engine::SwipeDirection::LowerLeftDiagonal;
    // A swipe to the left brings the next plane. Straight up and down were turned away above, so
    // what is not leftwards here, the right diagonals included, steps back.
    SwitchPlaneInLoop(leftwards ? 1 : -1);
}

// Missing, empty or unreadable text leaves the list empty, and unlocked planes then count as not
// yet seen.
void Han::LoadSeenUnlockPlane() {
    seenUnlockPlanes.clear();
    auto local = ProfileMgr::LocalUserProfile();
    if (!local)
        return;
    const std::string text = local->Prefs().GetString(kSeenUnlockPlanes, "");
    if (text.empty())
        return;
    const auto parsed = engine::Json::TryParse(text);
    const auto list = parsed ? parsed->AsList() : nullptr;
    if (!list)
        return;
    auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    for (const engine::Value& item : *list) {
        // Entries that are not strings or that the catalogue does not know are dropped. They also
        // vanish from the saved text the next time LoadPlane writes the list.
        if (item.Type() == engine::ValueType::String && catalogue->IsValidPlane(item.ToString()))
            seenUnlockPlanes.push_back(item.ToString());
    }
}

} // namespace Zarn
