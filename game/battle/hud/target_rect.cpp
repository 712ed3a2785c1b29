/*
 * Keeps a frame over one battle unit, from taking the unit on to losing it. InitTarget has to come
 * first: it clears what an earlier unit left behind and chooses the brackets, and with them the
 * lock display. UpdateTargetRect then does the work of each frame: it projects the unit onto the
 * screen, places the frame there, refreshes health, outline and distance, and returns false once
 * the unit is lost. The lock calls act on the display that ChooseFrame found and do nothing when
 * there is none.
 */
#include "game/battle/hud/target_rect.h"

#include "engine/math/mathf.h"
#include "engine/relay/relay_client.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/text/rich_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/hud/hud_icons.h"
#include "game/battle/hud/lock_rect_move.h"
#include "game/battle/hud/network_display_params.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/net/player_agent.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/text/number_text.h"
#include "game/data/assets/loader.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zarn {

namespace {

Camp PlayerCamp() {
    return BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerCamp() : Camp::Blue;
}

// Decides two things: these units get the battery brackets whatever their camp, and InitTarget
// clears _isPlane for them, so they never show an outline.
bool IsGroundUnit(SpecificType type) {
    return type == SpecificType::AAGun || type == SpecificType::AAMissile || type == SpecificType::RadarUnit;
}

void PlaceLocal(const engine::Ref<engine::UIImage>& image, engine::Vector3 position) {
    if (image)
        image->GetTransform().SetLocalPosition(position);
}

} // namespace

UnitManager* TargetRect::Unit() const {
    return _unitManager.Get();
}

LockRectMove* TargetRect::LockDisplay() const {
    return _lockRectMove.Get();
}

void TargetRect::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void TargetRect::InitTarget(UnitManager& unit) {
    if (!ScoreSprite && ScoreObj)
        ScoreSprite = ScoreObj->GetComponent<engine::UIImage>();
    _unitManager = &unit;
    _targetTransform = unit.Keeper ? unit.Keeper->Model : engine::Ref<engine::Transform>();
    _camp = unit.Camp;
    GetTransform().SetLocalScale(engine::Vector3::One());
    SetAlias(unit.Action ? engine::RichText::Plain(unit.Action->UnitAlias) : std::string());
    // ChooseFrame never switches the battery brackets off, so a frame that last stood over a
    // ground unit has to lose them here. The bar returns to its default height for a like reason:
    // a boss moves it down.
    SetActive(RectBattery, false);
    PlaceLocal(BloodBarBKG, BloodBarPosDefault);
    // Cleared beforehand because ChooseFrame leaves it alone for a unit that offers no lock, and
    // Locking would then still drive the earlier display.
    _lockRectMove = nullptr;
    ChooseFrame(unit);

    _playerAgent = nullptr;
    _hasPeak = false;
    _peakDuration = 0.0f;
    if (BattleContext::IsOnlineGame()) {
        if (BattlefieldMgr::Exist())
            _playerAgent = dynamic_cast<PlayerAgent*>(BattlefieldMgr::Inst()->GetUnit(unit.HashCode));
    } else if (NetworkState) {
        // UpdateNetworkState returns at once offline, so the icon has to be hidden here.
        NetworkState->GetGameObject().SetActive(false);
    }

    const GameMode mode = BattleContext::GameMode();
    // Depends on the order of the SpecificType values: whatever ranks above BossPlanes loses its
    // name, and this test wins over the names given by the mode.
    if (unit.SpecificType > SpecificType::BossPlanes) {
        SetAlias(std::string());
    } else if (mode == GameMode::Tutorial) {
        SetAlias(LanguageManager::GetValue("EnemyPlane"));
    } else if ((mode == GameMode::CLG_SC || mode == GameMode::CLG_SDW) && unit.UnitFlag == 1) {
        SetAlias(LanguageManager::GetValue("Wingman"));
    }
    if (AliasText)
        AliasText->GetTransform().SetLocalPosition(AliasTextPosDefault);
    SetScoreBadge(unit);
    SetActive(TriangleTarget, HudBattleState::IsFlagTarget(&unit));
    _isPlane = !IsGroundUnit(unit.SpecificType);
    SetActive(Silhouette, false);
    if (BloodBarBKG)
        BloodBarBKG->GetGameObject().SetActive(true);
    // Needs _camp from above, because the bar's colour depends on it. A unit without an action
    // starts with a full bar.
    SetBlood(unit.Action ? unit.Action->GetHpProgress() : 1.0f);
    SetDistance(std::nullopt);
    _range = std::nullopt;
    ShowLabels(true);
    UnLock();
}

// Type decides first, then camp. lockSource stays empty for friendly planes and bosses, so the
// lock calls pass over them; ground units offer a lock in either camp.
void TargetRect::ChooseFrame(UnitManager& unit) {
    const bool friendly = unit.Camp == PlayerCamp();
    engine::Ref<engine::GameObject> lockSource;
    if (unit.SpecificType == SpecificType::BossPlanes) {
        SetActive(RankIconObj, !friendly);
        SetActive(RectBoss, !friendly);
        SetActive(RectNormal, false);
        SetActive(RectFriend, friendly);
        PlaceLocal(BloodBarBKG, BloodBarPosBoss);
        if (!friendly)
            lockSource = RectBoss;
    } else if (IsGroundUnit(unit.SpecificType)) {
        SetActive(RankIconObj, false);
        SetActive(RectBoss, false);
        SetActive(RectNormal, false);
        SetActive(RectFriend, false);
        lockSource = RectBattery;
    } else {
        SetActive(RankIconObj, false);
        SetActive(RectBoss, false);
        SetActive(RectNormal, !friendly);
        SetActive(RectFriend, friendly);
        if (!friendly)
            lockSource = RectNormal;
    }
    if (lockSource) {
        lockSource->SetActive(true);
        _lockRectMove = lockSource->GetComponentInChildren<LockRectMove>(true);
    }
}

// The flag is read in CLG_SC alone: a unit with UnitFlag 1 is marked 1, another unit 2. In other
// modes the badge is hidden with its contents untouched.
void TargetRect::SetScoreBadge(const UnitManager& unit) {
    if (BattleContext::GameMode() != GameMode::CLG_SC) {
        SetActive(ScoreObj, false);
        return;
    }
    SetActive(ScoreObj, true);
    const bool flagged = unit.UnitFlag == 1;
    if (ScoreSprite) {
        ScoreSprite->SetSprite(Loader::SpriteLoader(flagged ? "Icon_NPC" : "Icon_Player"));
        ScoreSprite->SetNativeSize();
    }
    if (ScoreText)
        ScoreText->SetText(flagged ? "1" : "2");
}

// The result tells whether the unit lives, not whether the frame can be seen: a living unit off
// the screen still gives true. Without a camera the result is also true, and the position and
// _range keep their last values.
bool TargetRect::UpdateTargetRect() {
    UnitManager* unit = _unitManager.Get();
    if (!_targetTransform || unit == nullptr || !unit->Action || !unit->Action->IsAlive()) {
        // The frame is hidden by moving it far away, which leaves the active flags of its parts as
        // they are.
        GetTransform().SetPosition(InvisiablePos);
        _range = std::nullopt;
        return false;
    }
    if (engine::Camera* camera = HudBattleState::CurrentCamera()) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(_targetTransform->GetPosition());
        engine::Transform* up = GetTransform().GetParent();
        auto* parent = up != nullptr ? up->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
        std::optional<engine::Vector2> local;
        // A positive z means the unit is ahead of the camera. A point behind it can still project
        // to coordinates within the screen, so it must not get a position.
        if (screen.z > 0.0f && parent != nullptr)
            local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y},
                                                                                     nullptr);
        // A unit on the screen keeps its frame whole there; one off it has no frame at all (a
        // frame half across the edge shows clipped brackets and words), and the radar's arrow
        // points the way.
        const bool onScreen = screen.x >= 0.0f && screen.y >= 0.0f &&
                              screen.x <= static_cast<float>(engine::Screen::width) &&
                              screen.y <= static_cast<float>(engine::Screen::height);
        if (local && onScreen) {
            const engine::Rect area = parent->GetRect();
            const engine::Vector2 at = KeepInside(*local, {area.width, area.height});
            GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
            SetBlood(unit->Action->GetHpProgress());
            PlaceSilhouette(*camera, screen);
            const engine::Transform* player = HudBattleState::PlayerRoot();
            _range = player != nullptr ? std::optional<float>(engine::Vector3::Distance(
                                             player->GetPosition(), _targetTransform->GetPosition()))
                                       : std::nullopt;
            SetDistance(_range);
        } else {
            GetTransform().SetPosition(InvisiablePos);
            _range = std::nullopt;
        }
    }
    // Runs for units off the screen too, so the hold time of the slow mark keeps counting.
    UpdateNetworkState();
    return true;
}

float TargetRect::DrawnPixels(float length, float distance, float fieldOfView, float screenHeight) {
    // At or behind the camera the length counts as infinite, so PlaceSilhouette never takes such a
    // plane for a speck.
    if (distance <= 0.0f)
        return std::numeric_limits<float>::infinity();
    const float half = std::tan(0.5f * fieldOfView * engine::Mathf::kDeg2Rad);
    // A plane 14 long, 1000 away, at 60 degrees on a screen 1080 high: 0.014 * 1080 / (2 * 0.577)
    // is about 13 pixels. That is under kSpeckPixels, so the outline appears.
    return half > 0.0f ? length / distance * screenHeight / (2.0f * half) : 0.0f;
}

void TargetRect::PlaceSilhouette(const engine::Camera& camera, engine::Vector3 screen) {
    if (!Silhouette)
        return;
    const float pixels =
        DrawnPixels(kPlaneLength, screen.z, camera.fieldOfView, static_cast<float>(engine::Screen::height));
    const bool shown = _isPlane && pixels < kSpeckPixels;
    if (Silhouette->IsActiveSelf() != shown)
        Silhouette->SetActive(shown);
    if (!shown)
        return;
    // Its nose points the way the plane heads across the screen.
    const engine::Vector3 ahead =
        camera.WorldToScreenPoint(_targetTransform->GetPosition() + _targetTransform->Forward() * kPlaneLength);
    const float dx = ahead.x - screen.x, dy = ahead.y - screen.y;
    // A shift under a tenth of a pixel means the plane flies nearly along the line of sight; its
    // angle would be noise, so the last one stays. The outline points up when unturned: heading up
    // gives 90 - 90 = 0, heading right gives 0 - 90 = -90.
    if (dx * dx + dy * dy > 0.01f)
        Silhouette->GetTransform().SetLocalEulerAngles(
            {0.0f, 0.0f, std::atan2(dy, dx) * engine::Mathf::kRad2Deg - 90.0f});
}

void TargetRect::ShowLabels(bool shown) {
    if (shown == _labelsShown)
        return;
    _labelsShown = shown;
    if (AliasText)
        AliasText->GetGameObject().SetActive(shown);
    if (DistanceText)
        DistanceText->GetGameObject().SetActive(shown);
}

void TargetRect::SetAlias(const std::string& text) {
    if (AliasText)
        AliasText->SetText(text);
}

void TargetRect::SetDistance(std::optional<float> metres) {
    // Rounds to the nearest ten: 1234 becomes 123.4, then 123, then 1230. The value -1 stands for
    // no distance, which a measured one cannot reach.
    const std::int32_t shown = metres ? 10 * static_cast<std::int32_t>(std::lround(*metres / 10.0f)) : -1;
    if (shown == _shownDistance || !DistanceText)
        return;
    _shownDistance = shown;
    // Laid out again only when the figure changes, not on every frame the unit moves.
    DistanceText->SetText(shown < 0 ? std::string()
                                    : NumberText::Count(shown) + " " + LanguageManager::GetValue("AltitudeUnit"));
}

engine::Vector2 TargetRect::KeepInside(engine::Vector2 point, engine::Vector2 size) {
    // The brackets reach 60 to each side; the name stands above them and the bars and the
    // distance below.
    constexpr float kSide = 76.0f, kAbove = 112.0f, kBelow = 124.0f;
    const float halfWidth = size.x * 0.5f, halfHeight = size.y * 0.5f;
    // In a parent too small for the margins the point is returned unchanged. This also keeps the
    // lower bound from passing the upper one, which std::clamp does not allow.
    if (halfWidth <= kSide || halfHeight * 2.0f <= kAbove + kBelow)
        return point;
    // In a parent of 1920 by 1080, x stays within -884 and 884 and y within -416 and 428, so the
    // point (950, 500) moves to (884, 428).
    return {std::clamp(point.x, -halfWidth + kSide, halfWidth - kSide),
            std::clamp(point.y, -halfHeight + kBelow, halfHeight - kAbove)};
}

engine::Color TargetRect::BloodColor(const std::vector<engine::Color>& colors, float progress) {
    // Must come first, since size() - 1 would wrap round for an empty list.
    if (colors.empty())
        return engine::Color::White();
    // With three colours, a progress of 0.25 gives p = 0.5 and i = 0, halfway from the first to
    // the second. A progress of 1 gives i = 2, which has no successor, so the last colour is
    // returned.
    const float p = engine::Mathf::Clamp01(progress) * static_cast<float>(colors.size() - 1);
    const auto i = static_cast<std::size_t>(std::floor(p));
    if (i + 1 < colors.size())
        return engine::Color::Lerp(colors[i], colors[i + 1], p - static_cast<float>(i));
    return colors.back();
}

void TargetRect::SetBlood(float progress) {
    if (!BloodBar)
        return;
    progress = engine::Mathf::Clamp01(progress);
    if (auto* bar = BloodBar->GetGameObject().GetComponent<engine::RectTransform>())
        bar->SetAnchorMax({progress, 1.0f});
    engine::Color colour = _camp != PlayerCamp() ? OpponentColor : BloodColor(BloodColors, progress);
    // The bar's present transparency is carried over, since the palette's alpha would otherwise
    // replace it.
    colour.a = BloodBar->GetColor().a;
    BloodBar->SetColor(colour);
}

void TargetRect::UpdateNetworkState() {
    if (!BattleContext::IsOnlineGame())
        return;
    const PlayerAgent* agent = _playerAgent.Get();
    if (agent == nullptr) {
        ShowNetworkIcon(nullptr);
        return;
    }
    // Tested before IsMirror, so an inactive agent shows the disconnect mark whether it is a
    // mirror or not.
    if (agent->IsInactive()) {
        ShowNetworkIcon("Wiff_Disconnect");
        return;
    }
    // A computer pilot that this client flies itself crosses no link: nothing of it is slow.
    if (!agent->IsMirror()) {
        ShowNetworkIcon(nullptr);
        return;
    }
    // A stutter of the other plane keeps the slow mark up for a while, so it does not flicker.
    if (_hasPeak) {
        // The time starts at 0 when a stutter is first seen. Once it passes PeakFlagDuration the
        // mark follows IsExtrapolation directly, so a longer stutter keeps it up and the first
        // smooth frame ends it.
        _peakDuration += static_cast<float>(engine::Time::DeltaTime());
        if (_peakDuration > NetworkDisplayParams::PeakFlagDuration)
            _hasPeak = agent->IsExtrapolation();
    } else {
        _hasPeak = agent->IsExtrapolation();
        if (_hasPeak)
            _peakDuration = 0.0f;
    }
    // The ping is not tied to the agent, so a high one marks a mirrored player as slow even when
    // that plane moves smoothly.
    const bool slow = _hasPeak || engine::RelayClient::Ping() > NetworkDisplayParams::WorsePing;
    ShowNetworkIcon(slow ? "Wiff_Slow" : nullptr);
}

void TargetRect::ShowNetworkIcon(const char* spriteName) {
    if (!NetworkState)
        return;
    // A hidden icon keeps its old glyph, which is why NetworkIconName tests visibility before it
    // compares glyphs.
    NetworkState->GetGameObject().SetActive(spriteName != nullptr);
    if (spriteName != nullptr && NetworkIcon)
        NetworkIcon->SetText(HudIcons::Glyph(spriteName));
}

std::string TargetRect::NetworkIconName() const {
    if (!NetworkState || !NetworkState->GetGameObject().IsActiveSelf() || !NetworkIcon)
        return {};
    const std::string& shown = NetworkIcon->GetText();
    for (const char* name : {"Wiff_Disconnect", "Wiff_Slow"}) {
        if (shown == HudIcons::Glyph(name))
            return name;
    }
    return {};
}

// The lock's seal: the solid square and the "LOCKED" tag that a finished lock shows.
void TargetRect::ShowLockSeal(bool shown) {
    if (!_lockRectMove)
        return;
    if (engine::Transform* seal = _lockRectMove->GetTransform().Find("Seal"))
        seal->GetGameObject().SetActive(shown);
}

bool TargetRect::LockSealed() const {
    // UnLock hides the display without lowering the seal, so the seal's own flag can be left over
    // from an earlier lock. The display has to be visible as well.
    if (!_lockRectMove || !_lockRectMove->GetGameObject().IsActiveInHierarchy())
        return false;
    const engine::Transform* seal = _lockRectMove->GetTransform().Find("Seal");
    return seal != nullptr && seal->GetGameObject().IsActiveSelf();
}

void TargetRect::Locking(float distance, float time) {
    if (!_lockRectMove)
        return;
    _lockRectMove->GetGameObject().SetActive(true);
    // Lowers a seal that an earlier Locked may have left up, before the movement starts.
    ShowLockSeal(false);
    _lockRectMove->StartMove(distance, time);
}

// Works without a preceding Locking, since it shows the display itself. The clip plays on each
// call that finds a lock display, so repeated calls repeat the sound.
void TargetRect::Locked() {
    if (!_lockRectMove)
        return;
    _lockRectMove->GetGameObject().SetActive(true);
    ShowLockSeal(true);
    HudBattleState::PlayUIClip("MissileLocked");
}

void TargetRect::UnLock() {
    if (_lockRectMove)
        _lockRectMove->GetGameObject().SetActive(false);
}

} // namespace Zarn
