/*
 * Each late frame gives living units their frames, updates the bound ones, frees one whose update
 * ends, and then settles what the player sees of them. A frame lives either in the free queue or
 * in the map keyed by its unit's hash code, and moves between the two without being destroyed. The
 * layout half works on upright boxes in screen pixels: ScreenBox brings UI rectangles into that
 * space, static functions compare and shift the boxes, and LocalPerPixel turns a chosen shift back
 * into local units. The obstacle boxes are measured afresh in each pass, while the objects behind
 * them are looked up once for each page.
 */
#include "game/battle/hud/target_rect_mgr.h"

#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/hud/target_rect.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/assets/loader.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

// Through its canvas's camera (none for an overlay canvas, whose world positions are pixels
// already).
engine::Rect TargetRectMgr::ScreenBox(const engine::RectTransform& rect) {
    const engine::Canvas* canvas = rect.GetGameObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas != nullptr && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay
                                       ? canvas->worldCamera.Get()
                                       : nullptr;
    // The extremes start inside out so that the first corner replaces all four. A rotated
    // rectangle gets the upright box around its corners.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const engine::Vector3& corner : rect.GetWorldCorners()) {
        const engine::Vector2 p = engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return {left, bottom, right - left, top - bottom};
}

// The reference leads to the manager's own list, which ControlRects clears and refills, so its
// contents hold only until the next late frame. The static empty list gives callers something to
// refer to when no manager exists.
const std::vector<engine::Rect>& TargetRectMgr::ControlBoxes() {
    static const std::vector<engine::Rect> none;
    return Exist() ? Inst()->_controlBoxes : none;
}

// ControlRects looks these up from the page's root. A path that finds nothing, or finds an object
// without a RectTransform, is passed over without a message, so renaming a node in the page
// quietly ends the avoidance of it.
const std::vector<const char*>& TargetRectMgr::ControlPaths() {
    static const std::vector<const char*> paths{
        "Left/PosAdapter/Container/Joysticks/Joystick",
        "Left/PosAdapter/Container/LeftSpeedBtns/ControlPadSpeedUp",
        "Left/PosAdapter/Container/LeftSpeedBtns/ControlPadSpeedDown",
        "Right/PosAdapter/Container/RightSpeedBtns/SpeedUp",
        "Right/PosAdapter/Container/RightSpeedBtns/SpeedDown",
        "Right/PosAdapter/Container/FireBtns/CannonBtn",
        "Right/PosAdapter/Container/FireBtns/MissileBtn",
        "TopRight/PosAdapter/Container/PauseBtn",
        "TopLeft/PosAdapter/Container/FightStatus",
        "TopLeft/PosAdapter/Container/FightStatus2",
        "TopLeft/PosAdapter/Container/PlaneChars",
        // Not controls, but plates that would hide a frame's brackets.
        "Top/Clock",
        "Bottom/PosAdapter/Container/SpeedAndAltitude",
    };
    return paths;
}

// These hang from the manager's parent and not from the HUD page, so they need a list of their
// own: the same lookup with the wrong root would find none of them.
const std::vector<const char*>& TargetRectMgr::BannerPaths() {
    static const std::vector<const char*> paths{
        "Labels/GameMode/Body/Plate",
        "Labels/GameInfo/Body/Plate",
        "Labels/NewEnemy/Body/Plate",
        "Labels/AutoPilot/Body/Plate",
        "Labels/ReduceDamage/Body/Plate",
        "Labels/CountTime/Body/Plate",
        "MissileWarning",
    };
    return paths;
}

// Grows the frame's box to hold each label. A frame at 100,100 sized 50 by 50 with a name at
// 90,150 sized 70 by 20 gives 90,100 sized 70 by 70. Empty labels must be passed over, since a
// default rectangle would stretch the cover to the screen's origin.
engine::Rect TargetRectMgr::Cover(const engine::Rect& frame, const engine::Rect& name, const engine::Rect& distance) {
    engine::Rect cover = frame;
    for (const engine::Rect* label : {&name, &distance}) {
        if (label->width <= 0.0f || label->height <= 0.0f)
            continue;
        const float left = std::min(cover.XMin(), label->XMin());
        const float bottom = std::min(cover.YMin(), label->YMin());
        cover = {left, bottom, std::max(cover.XMax(), label->XMax()) - left,
                 std::max(cover.YMax(), label->YMax()) - bottom};
    }
    return cover;
}

float TargetRectMgr::FadeStep(float alpha, bool over, float seconds) {
    const float target = over ? kOverControlAlpha : 1.0f;
    const float step = kFadePerSecond * seconds;
    return alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
}

// The comparisons are strict, so boxes that only share an edge do not overlap. A box without width
// or height can still count when it lies inside another, which is why label boxes are tested for
// area before they come here.
bool TargetRectMgr::Overlaps(const engine::Rect& rect, const std::vector<engine::Rect>& others) {
    return std::any_of(others.begin(), others.end(), [&](const engine::Rect& o) {
        return rect.XMin() < o.XMax() && o.XMin() < rect.XMax() && rect.YMin() < o.YMax() && o.YMin() < rect.YMax();
    });
}

bool TargetRectMgr::HoldsAny(const engine::Rect& rect, const std::vector<engine::Vector2>& points) {
    return std::any_of(points.begin(), points.end(), [&](const engine::Vector2& p) {
        return p.x > rect.XMin() && p.x < rect.XMax() && p.y > rect.YMin() && p.y < rect.YMax();
    });
}

// The box test comes first because it is cheap and settles the oblong controls. For a square
// control at 0,0 with sides of 100, the disc has its centre at 50,50 and a radius of 50. A
// rectangle whose lower left corner is at 90,90 overlaps the box but is clear: 40 squared twice is
// 3200, above 2500. With that corner at 80,80 the sum is 1800, and it meets the disc.
bool TargetRectMgr::Meets(const engine::Rect& rect, const std::vector<engine::Rect>& controls) {
    return std::any_of(controls.begin(), controls.end(), [&](const engine::Rect& o) {
        if (!Overlaps(rect, {o}))
            return false;
        // A square box holds a round button: only the disc inside it counts.
        if (std::fabs(o.width - o.height) > kSquareTolerance * o.width)
            return true;
        const float cx = o.x + o.width * 0.5f, cy = o.y + o.height * 0.5f, r = o.width * 0.5f;
        // The gap from the disc's centre to the nearest point of the rectangle along each axis,
        // zero where the centre lies within the rectangle's span.
        const float dx = std::max({rect.XMin() - cx, 0.0f, cx - rect.XMax()});
        const float dy = std::max({rect.YMin() - cy, 0.0f, cy - rect.YMax()});
        return dx * dx + dy * dy < r * r;
    });
}

// The disc test decides whether to move at all, but a landing place must be clear of the full
// boxes, which is stricter. The caller must tell a zero move, meaning already clear, from no
// value, meaning nowhere near to go.
std::optional<engine::Vector2> TargetRectMgr::AsideShift(const engine::Rect& cover,
                                                         const std::vector<engine::Rect>& controls,
                                                         const engine::Rect& safe) {
    if (!Meets(cover, controls))
        return engine::Vector2{0.0f, 0.0f};
    // A frame held at the screen's edge may already reach past the safe frame: the move takes it
    // no farther out than it was.
    const float left = std::min(safe.XMin(), cover.XMin()), right = std::max(safe.XMax(), cover.XMax());
    const float bottom = std::min(safe.YMin(), cover.YMin()), top = std::max(safe.YMax(), cover.YMax());
    // A candidate that clears its own control may land on another or leave the bounds, so it is
    // tried against the whole list.
    const auto fits = [&](engine::Vector2 move) {
        const engine::Rect moved{cover.x + move.x, cover.y + move.y, cover.width, cover.height};
        return moved.XMin() >= left && moved.XMax() <= right && moved.YMin() >= bottom && moved.YMax() <= top &&
               !Overlaps(moved, controls);
    };
    std::optional<engine::Vector2> best;
    // Starts at the limit and so enforces it: a move of exactly 240 pixels still passes, and a
    // later candidate of equal length replaces the earlier one.
    float shortest = kFarthestAside;
    for (const engine::Rect& o : controls) {
        if (!Overlaps(cover, {o}))
            continue;
        // Right, left, up and down past this control. A cover at 100,100 sized 60 by 40 and a
        // control at 140,90 sized 100 by 100 give 148, -28, 98 and -58, so the 28 pixels to the
        // left win if that place fits.
        const engine::Vector2 moves[] = {{o.XMax() + kAsideGap - cover.XMin(), 0.0f},
                                         {o.XMin() - kAsideGap - cover.XMax(), 0.0f},
                                         {0.0f, o.YMax() + kAsideGap - cover.YMin()},
                                         {0.0f, o.YMin() - kAsideGap - cover.YMax()}};
        for (const engine::Vector2& move : moves) {
            // One component is zero in each candidate, so the sum is the true length.
            const float length = std::fabs(move.x) + std::fabs(move.y);
            if (length <= shortest && fits(move)) {
                shortest = length;
                best = move;
            }
        }
    }
    return best;
}

// A greedy pass from the nearest unit outwards. Each frame is tested against what nearer ones have
// taken, so a farther frame can never hide a nearer one's labels.
std::vector<bool> TargetRectMgr::LabelsShown(const std::vector<LabelSpot>& spots,
                                             const std::vector<bool>& hiddenBefore) {
    std::vector<std::size_t> order(spots.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Equal ranges fall back to the index, which keeps the order strict and stops two units at the
    // same distance from trading places between calls with the same list.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return spots[a].range != spots[b].range ? spots[a].range < spots[b].range : a < b;
    });
    const auto hasArea = [](const engine::Rect& r) { return r.width > 0.0f && r.height > 0.0f; };
    std::vector<bool> shown(spots.size(), false);
    std::vector<engine::Rect> taken;
    for (const std::size_t i : order) {
        const LabelSpot& spot = spots[i];
        // Only labels that were hidden are grown before the test. Words 5 pixels from a taken box
        // stay up if they were showing, but stay hidden if they were not, since they need 12.
        const float margin = i < hiddenBefore.size() && hiddenBefore[i] ? kLabelMargin : 0.0f;
        const auto grown = [margin](const engine::Rect& r) {
            return engine::Rect{r.x - margin, r.y - margin, r.width + 2.0f * margin, r.height + 2.0f * margin};
        };
        // Name and distance share one verdict: if either runs into a taken box, both go.
        const bool clear = (!hasArea(spot.name) || !Overlaps(grown(spot.name), taken)) &&
                           (!hasArea(spot.distance) || !Overlaps(grown(spot.distance), taken));
        shown[i] = clear;
        // The brackets are taken even when the labels are hidden, because they are still drawn.
        // They are added after the test so that a frame's own brackets do not count against its
        // words.
        if (hasArea(spot.frame))
            taken.push_back(spot.frame);
        if (clear) {
            for (const engine::Rect* label : {&spot.name, &spot.distance})
                if (hasArea(*label))
                    taken.push_back(*label);
        }
    }
    return shown;
}

namespace {

// The part of a text's box that its words cover, centred as the labels are.
engine::Rect WordsBox(const engine::Text* text) {
    if (text == nullptr || text->GetText().empty())
        return {};
    const auto* rect = text->GetGameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr)
        return {};
    const engine::Rect box = TargetRectMgr::ScreenBox(*rect);
    const float local = rect->GetRect().width;
    // The share has no unit, so it carries over from local units to pixels: words 60 wide in a
    // rectangle 100 wide, drawn over 200 pixels, cover 120 pixels, set in by 40 at each side.
    // Words wider than the rectangle are held to its full width.
    const float share = local > 0.0f ? std::min(text->PreferredWidth() / local, 1.0f) : 1.0f;
    const float width = box.width * share;
    return {box.x + (box.width - width) * 0.5f, box.y, width, box.height};
}

} // namespace

// The two lists run in parallel, so a flag's index leads back to its frame. They are members,
// cleared and refilled, and the raw pointers in them are renewed on each call.
void TargetRectMgr::PlaceLabels() {
    _spots.clear();
    _spotRects.clear();
    for (auto& [hashCode, ref] : _targetRects) {
        TargetRect* rect = ref.Get();
        if (rect == nullptr)
            continue;
        const auto* box = rect->GetGameObject().GetComponent<engine::RectTransform>();
        // Without a range a frame cannot be ranked, so it keeps its labels and takes no room from
        // the others.
        if (box == nullptr || !rect->Range()) {
            rect->ShowLabels(true);
            continue;
        }
        _spots.push_back(
            {ScreenBox(*box), WordsBox(rect->AliasText.Get()), WordsBox(rect->DistanceText.Get()), *rect->Range()});
        _spotRects.push_back(rect);
    }
    // Last pass's verdict is read from the frames themselves before ShowLabels overwrites it.
    // LabelsShown needs it for its margin.
    std::vector<bool> hiddenBefore;
    hiddenBefore.reserve(_spotRects.size());
    for (const TargetRect* rect : _spotRects)
        hiddenBefore.push_back(!rect->LabelsShown());
    const std::vector<bool> shown = LabelsShown(_spots, hiddenBefore);
    for (std::size_t i = 0; i < shown.size(); ++i)
        _spotRects[i]->ShowLabels(shown[i]);
}

const std::vector<engine::Rect>& TargetRectMgr::ControlRects() {
    // Emptied before the page is checked, so a missing or inactive page leaves no obstacles behind
    // from an earlier pass.
    _controlBoxes.clear();
    auto* page = ZarnGUI::PageMgr::GetExistedPage(HUDPage::kPageName);
    if (page == nullptr || !page->GetGameObject().IsActiveInHierarchy())
        return _controlBoxes;
    // The page object is the cache's key. When another page takes its place the old references are
    // dropped, and controls and banners alike are looked up again.
    if (_controlsPage.Get() != &page->GetGameObject()) {
        _controlsPage = &page->GetGameObject();
        _controls.clear();
        const auto keep = [this](const engine::Transform& root, const std::vector<const char*>& paths) {
            for (const char* path : paths) {
                const engine::Transform* control = root.Find(path);
                if (auto* rect = control ? control->GetGameObject().GetComponent<engine::RectTransform>() : nullptr)
                    _controls.emplace_back(rect);
            }
        };
        keep(page->GetTransform(), ControlPaths());
        // The banners stand on the battle's own HUD, that the frames hang in.
        if (const engine::Transform* hud = GetTransform().GetParent())
            keep(*hud, BannerPaths());
    }
    for (const engine::Ref<engine::RectTransform>& control : _controls) {
        const engine::RectTransform* rect = control.Get();
        // A banner between its showings stays in place, faded out: it covers nothing then.
        if (rect == nullptr || !rect->GetGameObject().IsActiveInHierarchy() ||
            engine::CanvasGroup::InheritedAlpha(rect->GetGameObject()) <= 0.0f)
            continue;
        // Most controls are round: the corners of their boxes are empty sky.
        engine::Rect box = ScreenBox(*rect);
        // A tenth comes off each side: a box at 0,0 sized 100 by 60 becomes 10,6 sized 80 by 48.
        // Both sides shrink by the same share, so a square stays square and Meets still takes it
        // for a disc.
        box = {box.x + box.width * 0.1f, box.y + box.height * 0.1f, box.width * 0.8f, box.height * 0.8f};
        _controlBoxes.push_back(box);
        // A button's caption and count stand outside its disc, and are read as part of it.
        for (const engine::Text* words : rect->GetGameObject().GetComponentsInChildren<engine::Text>()) {
            const engine::Rect said = WordsBox(words);
            // Words that reach into the shrunken box get no box of their own; only those standing
            // wholly outside it do.
            if (said.width > 0.0f && said.height > 0.0f && !Overlaps(said, {box}))
                _controlBoxes.push_back(said);
        }
    }
    return _controlBoxes;
}

// A failed creation only leaves the queue shorter, as OnLateFrame makes frames itself when the
// queue runs out.
void TargetRectMgr::Construct() {
    for (int i = 0; i < PreInitSize; ++i) {
        if (TargetRect* rect = MakeRect())
            _availableTargetRects.emplace_back(rect);
    }
}

// The copy hangs under the manager and is parked far above the view, so it is not seen before it
// is given a unit. The count covers frames created, whether in use or free. Callers must expect
// null when the loader has no template.
TargetRect* TargetRectMgr::MakeRect() {
    TargetRect* source = Loader::TargetRectLoader();
    if (source == nullptr) {
        engine::Log::Error("TargetRectMgr: the template TargetRect has no TargetRect");
        return nullptr;
    }
    TargetRect* rect = &engine::Object::Instantiate(*source, &GetTransform());
    rect->GetTransform().SetLocalPosition(kParkedLocalPosition);
    ++_made;
    return rect;
}

// Null also comes back when the entry is there but its frame object is gone.
TargetRect* TargetRectMgr::GetTargetRect(int actorNumber) const {
    const auto found = _targetRects.find(actorNumber);
    return found != _targetRects.end() ? found->second.Get() : nullptr;
}

// New units are bound before finished frames are freed, so a freed frame waits at least until the
// next pass for another unit. FadeOverControls relies on that gap to forget it.
void TargetRectMgr::OnLateFrame() {
    if (!BattlefieldUnitsMgr::Exist())
        return;
    // Once the battle is over the frames leave with the HUD, clear of the end texts.
    if (HudBattleState::IsGameOver()) {
        for (auto& [hashCode, rect] : _targetRects)
            if (rect)
                rect->GetTransform().SetPosition(TargetRect::InvisiablePos);
        return;
    }
    for (const engine::Ref<UnitManager>& unit : BattlefieldUnitsMgr::Inst()->GetOtherUnits()) {
        if (!unit || !unit->Action || !unit->Action->IsAlive() || _targetRects.contains(unit->HashCode))
            continue;
        engine::Ref<TargetRect> rect;
        // References in the queue may have lost their object, so they are drawn until a live one
        // turns up or the queue is empty.
        while (!rect && !_availableTargetRects.empty()) {
            rect = _availableTargetRects.front();
            _availableTargetRects.pop_front();
        }
        if (!rect)
            rect = MakeRect();
        // No frame could be made, so the whole pass ends here and is tried again on the next late
        // frame.
        if (!rect)
            return;
        rect->InitTarget(*unit);
        _targetRects[unit->HashCode] = rect;
    }
    for (auto it = _targetRects.begin(); it != _targetRects.end(); ++it) {
        if (it->second && it->second->UpdateTargetRect())
            continue;
        if (it->second)
            _availableTargetRects.push_back(it->second);
        // Erasing invalidates the iterator, so the loop must stop here. Units later in hash order
        // get their update on the next pass. An entry whose frame object is gone is erased without
        // being queued.
        _targetRects.erase(it);
        break;
    }
    // The labels must be settled first: FadeOverControls counts only showing words in a frame's
    // cover, so the other order would judge it by the last pass's labels.
    PlaceLabels();
    FadeOverControls();
}

// The manager's own rectangle stands for the screen. At 1920 by 1080 from the origin the safe box
// is 16,16 sized 1888 by 1048.
engine::Rect TargetRectMgr::SafeBox() const {
    const auto* area = GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Rect screen = area != nullptr ? ScreenBox(*area) : engine::Rect{};
    return {screen.x + kSafeMargin, screen.y + kSafeMargin, screen.width - 2.0f * kSafeMargin,
            screen.height - 2.0f * kSafeMargin};
}

// A rectangle 1280 units wide drawn over 1920 pixels gives two thirds, so a shift of 30 pixels
// becomes 20 units. The factor comes from the width and serves both axes, which supposes an even
// scale.
float TargetRectMgr::LocalPerPixel() const {
    const auto* area = GetGameObject().GetComponent<engine::RectTransform>();
    if (area == nullptr)
        return 1.0f;
    const float pixels = ScreenBox(*area).width;
    return pixels > 0.0f ? area->GetRect().width / pixels : 1.0f;
}

void TargetRectMgr::FadeOverControls() {
    const std::vector<engine::Rect>& controls = ControlRects();
    engine::Camera* camera = HudBattleState::CurrentCamera();
    static const std::vector<engine::Vector2> kNone;
    const std::vector<engine::Vector2>& ownPlane = camera != nullptr ? _ownPlane.OnScreen(*camera) : kNone;
    const float seconds = engine::Time::DeltaTime();
    for (auto& [hashCode, ref] : _targetRects) {
        TargetRect* rect = ref.Get();
        auto* group = rect != nullptr ? rect->GetGameObject().GetComponent<engine::CanvasGroup>() : nullptr;
        const auto* box = rect != nullptr ? rect->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (group == nullptr || box == nullptr)
            continue;
        // The brackets and whichever words show: none of it draws over a control or a banner.
        const bool words = rect->LabelsShown();
        engine::Rect cover = Cover(ScreenBox(*box), words ? WordsBox(rect->AliasText.Get()) : engine::Rect{},
                                   words ? WordsBox(rect->DistanceText.Get()) : engine::Rect{});
        // Beside the control rather than under it, while its unit is near enough for that to read.
        if (const std::optional<engine::Vector2> move = AsideShift(cover, controls, SafeBox());
            move && (move->x != 0.0f || move->y != 0.0f)) {
            const engine::Vector3 at = rect->GetTransform().GetLocalPosition();
            const float perPixel = LocalPerPixel();
            // The shift is added to the present position, so it counts on the frame being placed
            // anew in each pass; otherwise the shifts would pile up.
            rect->GetTransform().SetLocalPosition({at.x + move->x * perPixel, at.y + move->y * perPixel, at.z});
            cover = {cover.x + move->x, cover.y + move->y, cover.width, cover.height};
        }
        // Judged on the moved cover, so a frame that found room stays visible. The own plane is no
        // obstacle to AsideShift, so standing over it leads to a fade and never to a step aside.
        const bool over = Meets(cover, controls) || HoldsAny(cover, ownPlane);
        // A frame new to its unit starts as it should stand; one that moves fades across.
        const bool fresh = _fadedFrames.insert(rect).second;
        group->SetAlpha(fresh ? (over ? kOverControlAlpha : 1.0f) : FadeStep(group->GetAlpha(), over, seconds));
    }
    // Forgets frames that no longer belong to a unit, so that a reused one starts fresh instead of
    // fading on from its former unit's alpha. The pointers are only compared, never followed, so
    // one to a destroyed frame does no harm here.
    std::erase_if(_fadedFrames, [this](const TargetRect* rect) {
        return std::none_of(_targetRects.begin(), _targetRects.end(),
                            [rect](const auto& entry) { return entry.second.Get() == rect; });
    });
}

} // namespace Zarn
