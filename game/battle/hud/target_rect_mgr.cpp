#include "game/battle/hud/target_rect_mgr.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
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

namespace Zarn {

// Through its canvas's camera (none for an overlay canvas, whose world positions are pixels
// already).
engine::Rect TargetRectMgr::ScreenBox(const engine::RectTransform& rect) {
    const engine::Canvas* canvas = rect.GetGameObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas != nullptr && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay
                                       ? canvas->worldCamera.Get()
                                       : nullptr;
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

const std::vector<engine::Rect>& TargetRectMgr::ControlBoxes() {
    static const std::vector<engine::Rect> none;
    return Exist() ? Inst()->_controlBoxes : none;
}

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
        // Not controls, but plates that would hide a frame's brackets.
        "Top/Clock",
        "Bottom/PosAdapter/Container/SpeedAndAltitude",
    };
    return paths;
}

bool TargetRectMgr::Overlaps(const engine::Rect& rect, const std::vector<engine::Rect>& others) {
    return std::any_of(others.begin(), others.end(), [&](const engine::Rect& o) {
        return rect.XMin() < o.XMax() && o.XMin() < rect.XMax() && rect.YMin() < o.YMax() && o.YMin() < rect.YMax();
    });
}

std::vector<bool> TargetRectMgr::LabelsShown(const std::vector<LabelSpot>& spots) {
    std::vector<std::size_t> order(spots.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return spots[a].range != spots[b].range ? spots[a].range < spots[b].range : a < b;
    });
    const auto hasArea = [](const engine::Rect& r) { return r.width > 0.0f && r.height > 0.0f; };
    std::vector<bool> shown(spots.size(), false);
    std::vector<engine::Rect> taken;
    for (const std::size_t i : order) {
        const LabelSpot& spot = spots[i];
        const bool clear = (!hasArea(spot.name) || !Overlaps(spot.name, taken)) &&
                           (!hasArea(spot.distance) || !Overlaps(spot.distance, taken));
        shown[i] = clear;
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
    const float share = local > 0.0f ? std::min(text->PreferredWidth() / local, 1.0f) : 1.0f;
    const float width = box.width * share;
    return {box.x + (box.width - width) * 0.5f, box.y, width, box.height};
}

} // namespace

void TargetRectMgr::PlaceLabels() {
    _spots.clear();
    _spotRects.clear();
    for (auto& [hashCode, ref] : _targetRects) {
        TargetRect* rect = ref.Get();
        if (rect == nullptr)
            continue;
        const auto* box = rect->GetGameObject().GetComponent<engine::RectTransform>();
        if (box == nullptr || !rect->Range()) {
            rect->ShowLabels(true);
            continue;
        }
        _spots.push_back(
            {ScreenBox(*box), WordsBox(rect->AliasText.Get()), WordsBox(rect->DistanceText.Get()), *rect->Range()});
        _spotRects.push_back(rect);
    }
    const std::vector<bool> shown = LabelsShown(_spots);
    for (std::size_t i = 0; i < shown.size(); ++i)
        _spotRects[i]->ShowLabels(shown[i]);
}

const std::vector<engine::Rect>& TargetRectMgr::ControlRects() {
    _controlBoxes.clear();
    auto* page = ZarnGUI::PageMgr::GetExistedPage(HUDPage::kPageName);
    if (page == nullptr || !page->GetGameObject().IsActiveInHierarchy())
        return _controlBoxes;
    if (_controlsPage.Get() != &page->GetGameObject()) {
        _controlsPage = &page->GetGameObject();
        _controls.clear();
        for (const char* path : ControlPaths()) {
            const engine::Transform* control = page->GetTransform().Find(path);
            if (auto* rect = control ? control->GetGameObject().GetComponent<engine::RectTransform>() : nullptr)
                _controls.emplace_back(rect);
        }
    }
    for (const engine::Ref<engine::RectTransform>& control : _controls) {
        const engine::RectTransform* rect = control.Get();
        if (rect == nullptr || !rect->GetGameObject().IsActiveInHierarchy())
            continue;
        // Most controls are round: the corners of their boxes are empty sky.
        engine::Rect box = ScreenBox(*rect);
        box = {box.x + box.width * 0.1f, box.y + box.height * 0.1f, box.width * 0.8f, box.height * 0.8f};
        _controlBoxes.push_back(box);
    }
    return _controlBoxes;
}

void TargetRectMgr::Construct() {
    for (int i = 0; i < PreInitSize; ++i) {
        if (TargetRect* rect = MakeRect())
            _availableTargetRects.emplace_back(rect);
    }
}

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

TargetRect* TargetRectMgr::GetTargetRect(int actorNumber) const {
    const auto found = _targetRects.find(actorNumber);
    return found != _targetRects.end() ? found->second.Get() : nullptr;
}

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
        while (!rect && !_availableTargetRects.empty()) {
            rect = _availableTargetRects.front();
            _availableTargetRects.pop_front();
        }
        if (!rect)
            rect = MakeRect();
        if (!rect)
            return;
        rect->InitTarget(*unit);
        _targetRects[unit->HashCode] = rect;
    }
    const std::vector<engine::Rect>& controls = ControlRects();
    for (auto it = _targetRects.begin(); it != _targetRects.end(); ++it) {
        if (it->second && it->second->UpdateTargetRect()) {
            if (auto* group = it->second->GetGameObject().GetComponent<engine::CanvasGroup>()) {
                const auto* box = it->second->GetGameObject().GetComponent<engine::RectTransform>();
                const bool over = box != nullptr && Overlaps(ScreenBox(*box), controls);
                group->SetAlpha(over ? kOverControlAlpha : 1.0f);
            }
            continue;
        }
        if (it->second)
            _availableTargetRects.push_back(it->second);
        _targetRects.erase(it);
        break;
    }
    PlaceLabels();
}

} // namespace Zarn
