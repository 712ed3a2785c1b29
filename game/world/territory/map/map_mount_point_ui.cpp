/*
 * Builds and updates the marker of one map region: level icon, name, team flag with badge, guide
 * arrow and battle effects. InitRegionUI must come first; it creates the parts once and reuses
 * them later, and InitRegionInfo then sets the flag and the fighting effect. The layout stacks
 * upwards from the name, and the flag's resting place found there is what the arrow, the result
 * effects and the flag change start from. PlayTerritoryStatus shows a battle's outcome. The flag's
 * scales and gaps are static, shared by the markers, and reach a marker when it is next laid out.
 */
#include "game/world/territory/map/map_mount_point_ui.h"

#include "engine/base/log.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/text/world_text.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/sprite.h"
#include "game/data/assets/loader.h"
#include "game/teams/info/view_team_avatar_binding.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/map/particle_unit.h"
#include "game/world/territory/map/twinkle_region_mgr.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

// Ink on the land: dark fixed text on the light land of the regions.
constexpr engine::Color32 kNameInk{10, 18, 32, 255};
// The orders keep the parts layered: the icon lies under the name, an outgoing flag and its badge
// take 30 and 31, the current pair 32 and 33, and the arrow and effects come above them.
constexpr int kCapitalOrder = 28;
constexpr int kTextOrder = 31;
constexpr int kFlagOrder = 32;
constexpr int kOldFlagOrder = 30;
constexpr int kGuideOrder = 36;
// The battle effects' sorting orders: the battle under way, the attacker's, the defender's.
constexpr std::array<int, 5> kEffectOrders{37, 38, 38, 39, 39};
// The flag's height on the map at scale one; the markers' near scale of 0.6 makes it 0.7.
constexpr float kFlagHeight = 0.7f / 0.6f;
// The level icon's height, and how far above the name's middle its foot stands.
constexpr float kCapitalHeight = 0.42f;
constexpr float kNameClearance = 0.24f;
// World units per font pixel at name scale 1: a font of 30 stands 0.36 high, one of 40 stands
// 0.48.
constexpr float kNameUnits = 0.012f;

// Shows a sprite of the art on a world sprite, at the flag's height and its own shape.
bool Show(engine::SpriteRenderer& renderer, const std::string& name) {
    // A sprite without a texture counts as missing; the renderer then keeps its old picture and
    // size.
    const std::shared_ptr<engine::Sprite> sprite = Loader::SpriteLoader(name);
    if (!sprite || !sprite->GetTexture())
        return false;
    renderer.sprite = sprite->GetTexture();
    const engine::Vector4 uv = sprite->OuterUV();
    // The outer UV holds two corners, while uvRect wants a corner and a size: (0.25, 0.5, 0.5,
    // 0.75) becomes (0.25, 0.5, 0.25, 0.25).
    renderer.uvRect = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
    const engine::Rect rect = sprite->GetRect();
    const float aspect = rect.height > 0.0f ? rect.width / rect.height : 1.0f;
    // The height is fixed and the width follows the art: a sprite of 60 by 80 has an aspect of
    // 0.75 and is shown 0.875 wide and about 1.167 high.
    renderer.size = {kFlagHeight * aspect, kFlagHeight};
    return true;
}

// The guide arrow's size and how far over the flag's top it hovers.
constexpr float kGuideSize = 0.5f;
constexpr float kGuideGap = 0.05f;

// Sizes at a camera distance rate of 0, before the first zoom.
constexpr std::array<float, 5> kNearGap{0.02f, 0.02f, 0.02f, 0.1f, 0.1f};
constexpr std::array<float, 5> kNearScale{0.3f, 0.3f, 0.3f, 0.35f, 0.35f};
// Levels 4 and 5 fly larger flags.
constexpr float kFlagScale = 0.3f;
constexpr float kBigFlagScale = 0.35f;
constexpr float kGapScale = 0.01f;

// Turns a level into an index for the five-entry size arrays. Levels outside 1 to 5 take the
// nearest end, so a region of level 0 uses entry 0.
std::size_t LevelIndex(std::int32_t level) {
    return static_cast<std::size_t>(std::clamp(level, 1, 5) - 1);
}

// The texture is made on the first call and shared by the effects afterwards.
std::shared_ptr<engine::Texture> SoftDot() {
    static std::shared_ptr<engine::Texture2D> dot;
    if (dot)
        return dot;
    constexpr int kSize = 32;
    dot = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measured from the pixel's middle and scaled to -1 to 1, so that the dot is centred
            // between the two middle pixels.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            // Corners lie further out than 1; without the limit, the squared fall-off would make
            // them visible again. Halfway out, at r 0.5, the alpha is 0.25.
            const float r = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
            dot->SetPixel(x, y, engine::Color(1.0f, 1.0f, 1.0f, (1.0f - r) * (1.0f - r)));
        }
    }
    dot->Apply();
    return dot;
}

/// One battle effect of a marker: sparks of its colour, for ever while the battle is under way,
/// once as a burst after it.
struct EffectRecipe {
    // The colour is also the start of the fade in MakeEffect, which runs to the same colour at
    // alpha 0.
    engine::Color colour;
    bool looping;
    // Particles in the single burst; a looping effect has a steady rate instead and does not read
    // it.
    int count;
    // Speed and size are upper limits: MakeEffect draws speeds from half of this value and sizes
    // from 0.6 of theirs.
    float speed;
    float size;
    float life;
};
// The index is shared with kEffectOrders and kEffectNames, so the three must keep the same order.
// An outcome status of 1 to 4 also leads to the entry of the same number.
const std::array<EffectRecipe, 5> kEffects{{
    {{1.0f, 0.55f, 0.2f, 1.0f}, true, 0, 0.5f, 0.22f, 0.8f},    // Fighting: embers over the region
    {{0.24f, 0.78f, 1.0f, 1.0f}, false, 40, 1.6f, 0.3f, 1.0f},  // WinTeam: a burst in the allies' cyan
    {{0.98f, 0.35f, 0.2f, 1.0f}, false, 24, 0.9f, 0.26f, 0.8f}, // AttackLose
    {{1.0f, 0.69f, 0.18f, 1.0f}, false, 40, 1.6f, 0.3f, 1.0f},  // DefenceWin: amber
    {{0.6f, 0.62f, 0.7f, 1.0f}, false, 24, 0.7f, 0.3f, 1.0f},   // LoseTeam: grey smoke
}};

void MakeEffect(engine::GameObject& object, const EffectRecipe& recipe, int order) {
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.main.looping = recipe.looping;
    system.main.duration = recipe.looping ? 1.0f : 0.2f;
    system.main.startLifetime = recipe.life;
    system.main.startSpeed = engine::ParticleCurve::Range(recipe.speed * 0.5f, recipe.speed);
    system.main.startSize = engine::ParticleCurve::Range(recipe.size * 0.6f, recipe.size);
    system.main.startColor = recipe.colour;
    system.main.simulationSpace = engine::SimulationSpace::Local;
    // Enough for both kinds: a burst has 40 at most, and 14 a second living 0.8 seconds makes
    // about 11 at a time.
    system.main.maxParticles = 64;
    // Building an effect must not start it; ParticleUnit::Play does that later.
    system.main.playOnAwake = false;
    if (recipe.looping) {
        system.emission.rateOverTime = 14.0f;
    } else {
        system.emission.rateOverTime = 0.0f;
        engine::ParticleBurst once;
        once.minCount = once.maxCount = recipe.count;
        system.emission.bursts = {once};
    }
    system.shape.shape = engine::EmitterShape::Sphere;
    system.shape.radius = 0.25f;
    system.colorOverLifetime.enabled = true;
    engine::ColorGradient fade;
    // The colour stays the same and just the alpha falls, so sparks vanish instead of darkening.
    fade.keys = {{0.0f, recipe.colour}, {1.0f, {recipe.colour.r, recipe.colour.g, recipe.colour.b, 0.0f}}};
    system.colorOverLifetime.color = fade;
    auto& renderer = object.AddComponent<engine::ParticleSystemRenderer>();
    renderer.SetSharedMaterial(engine::ParticleSystemRenderer::MakeMaterial(engine::BlendMode::Additive, SoftDot()));
    renderer.sortingOrder = order;
}

// Gives null for a sprite without a texture as well, so callers need a single test before they use
// the texture.
std::shared_ptr<engine::Sprite> FlagSprite(const std::string& name) {
    const std::shared_ptr<engine::Sprite> sprite = Loader::SpriteLoader(name);
    return sprite && sprite->GetTexture() ? sprite : nullptr;
}

// Sets the whole tint to white with this alpha, so a different tint on the renderer is lost.
void SetAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer != nullptr)
        renderer->color = {1.0f, 1.0f, 1.0f, alpha};
}

} // namespace

std::array<float, 5> MapMountPointUI::BaseGap = kNearGap;
std::array<float, 5> MapMountPointUI::BaseScale = kNearScale;

// Writes the shared arrays and moves nothing itself; a marker picks the sizes up when
// SetTeamAvatar next runs, so call this before SetMountPointUiScale. Rate 0 gives a factor of 2,
// hence scales of 0.6 and 0.7 and a gap of 0.02; rate 1 gives 0.3, 0.35 and 0.01.
void MapMountPointUI::TeamAvatarScaleSet(float rate) {
    // Twice the size near, once far, against a marker scaled from once to twice.
    const float f = 2.0f + (1.0f - 2.0f) * rate;
    for (std::size_t i = 0; i < BaseScale.size(); ++i) {
        BaseScale[i] = f * (i < 3 ? kFlagScale : kBigFlagScale);
        BaseGap[i] = f * kGapScale;
    }
}

// Null until InitRegionUI has created the flag.
engine::Transform* MapMountPointUI::TeamBTrans() const {
    return teamB != nullptr ? &teamB->GetGameObject().GetTransform() : nullptr;
}

void MapMountPointUI::SetMountPointUiScale(engine::Vector3 scale) {
    // A flag that changes hands keeps its travel; it takes the new size when next laid out.
    if (!Animating())
        SetTeamAvatar();
    GetGameObject().GetTransform().SetLocalScale(scale);
}

void MapMountPointUI::SetElementLayout() {
    // A hidden icon counts as height 0, so the flag moves down to the name. The height must be set
    // before SetTeamAvatar, which reads it.
    _capitalHigh = capital != nullptr && capital->IsEnabled() ? capital->size.y : 0.0f;
    if (capital != nullptr)
        capital->GetGameObject().GetTransform().SetLocalPosition(
            {0.0f, kNameClearance * _nameScale + _capitalHigh * 0.5f, 0.0f});
    SetTeamAvatar();
}

void MapMountPointUI::SetTeamAvatar() {
    if (teamB == nullptr)
        return;
    const std::size_t level = LevelIndex(regionLev);
    engine::Transform& flag = teamB->GetGameObject().GetTransform();
    const float scale = BaseScale[level];
    flag.SetLocalScale({scale, scale, scale});
    const float height = teamB->size.y * scale;
    const float iconTop = kNameClearance * _nameScale + _capitalHigh;
    flag.SetLocalPosition({0.0f, iconTop + BaseGap[level] + height * 0.5f, 0.0f});
    // Has to follow the new position, which it reads back as the resting place, and come before
    // the arrow, which is placed from it.
    ResetEffectStartPos();
    if (guildArrow != nullptr)
        guildArrow->GetGameObject().GetTransform().SetLocalPosition(
            {0.0f, _initFlagPos.y + height * 0.5f + kGuideGap + kGuideSize * 0.5f, -0.002f});
}

// Takes the flag's present position as its resting place, so it must not run while the flag is
// travelling.
void MapMountPointUI::ResetEffectStartPos() {
    if (teamB == nullptr)
        return;
    _initFlagPos = teamB->GetGameObject().GetTransform().GetLocalPosition();
    _upperFlagPos = _initFlagPos + engine::Vector3{0.0f, _aniIntervalDis, 0.0f};
    _lowerFlagPos = _initFlagPos - engine::Vector3{0.0f, _aniIntervalDis, 0.0f};
}

// Can be called again for another region or level: parts that exist are kept, and their content is
// set anew.
void MapMountPointUI::InitRegionUI(std::int32_t id, std::int32_t level, const Meridane::MPData& point) {
    regionId = id;
    regionLev = level;
    GetGameObject().GetTransform().SetLocalPosition({point.engine2DLocation.x, point.engine2DLocation.y, 0.0f});
    if (capital == nullptr) {
        // Runs on a marker's first call and sets the sizes shared with other markers back to those
        // of rate 0, so sizes for the current zoom have to be applied after markers are created.
        TeamAvatarScaleSet(0.0f);
        GetGameObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        engine::GameObject& icon = engine::GameObject::Create("Capital", &GetGameObject().GetTransform());
        icon.SetLayer(GetGameObject().GetLayer());
        capital = &icon.AddComponent<engine::SpriteRenderer>();
        capital->sortingOrder = kCapitalOrder;
    }
    // A region without a level has no icon of its own.
    const std::shared_ptr<engine::Sprite> levelIcon =
        level > 0 ? FlagSprite(UIDataUtils::GetCityHouseIconWithShade(level)) : nullptr;
    if (levelIcon) {
        capital->sprite = levelIcon->GetTexture();
        const engine::Vector4 uv = levelIcon->OuterUV();
        capital->uvRect = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
        capital->size = {kCapitalHeight, kCapitalHeight};
    }
    // The icon is also hidden when its art does not load, and the layout below then leaves no room
    // for it.
    capital->SetEnabled(levelIcon != nullptr);
    if (ctryName == nullptr)
        ctryName = &GetGameObject().AddComponent<engine::WorldText>();
    ctryName->text = LocalizeUtils::GetTerritoryRegionName(id);
    // From here on, this local hides the member renderer of the same name.
    const bool capital = level == 5;
    ctryName->fontSize = capital ? 40 : 30;
    ctryName->fontStyle = capital ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    ctryName->color = kNameInk;
    // Uses the stored name scale, so a repeated call does not undo SetNameScale.
    ctryName->unitsPerPixel = kNameUnits * _nameScale;
    ctryName->sortingOrder = kTextOrder;
    if (teamB == nullptr) {
        engine::GameObject& flag = engine::GameObject::Create("TeamB", &GetGameObject().GetTransform());
        flag.SetLayer(GetGameObject().GetLayer());

        teamB = &flag.AddComponent<engine::SpriteRenderer>();
        teamB->sortingOrder = kFlagOrder;
        // As a child of the flag, the badge moves, scales and hides with it. PlayTerritoryStatus
        // expects it to be the flag's first child when it looks for the badge of a copy.
        engine::GameObject& badge = engine::GameObject::Create("TeamF", &flag.GetTransform());
        badge.SetLayer(GetGameObject().GetLayer());
        badge.GetTransform().SetLocalPosition({0.0f, 0.0f, -0.001f});
        teamF = &badge.AddComponent<engine::SpriteRenderer>();
        teamF->sortingOrder = kFlagOrder + 1;
        // Stays hidden until RegionAvatar gets a team's avatar to show.
        flag.SetActive(false);
    }
    if (guildArrow == nullptr) {
        engine::GameObject& guide = engine::GameObject::Create("Guide", &GetGameObject().GetTransform());
        guide.SetLayer(GetGameObject().GetLayer());
        // The art points left; turned a quarter, it points down at the region.
        guide.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
        guildArrow = &guide.AddComponent<engine::SpriteRenderer>();
        guildArrow->sortingOrder = kGuideOrder;
        if (const auto sprite = FlagSprite("BigMap_GuideArrow")) {
            guildArrow->sprite = sprite->GetTexture();
            const engine::Vector4 uv = sprite->OuterUV();
            guildArrow->uvRect = {uv.x, uv.y, uv.z - uv.x, uv.w - uv.y};
        }
        guildArrow->size = {kGuideSize, kGuideSize};
        guildArrow->SetEnabled(false);
    }
    // Comes last because it needs the icon's final visibility and places the flag and arrow made
    // above.
    SetElementLayout();
}

bool MapMountPointUI::RegionAvatar(const std::string& avatar, engine::SpriteRenderer& flag,
                                   engine::SpriteRenderer& badge) {
    // An empty avatar and "0" both mean that no team is shown.
    const bool shown = !avatar.empty() && avatar != "0";
    if (shown) {
        std::string badgeIndex, flagIndex;
        ViewTeamAvatarBinding::ParseAvatar(avatar, badgeIndex, flagIndex);
        // Only a pair that both load replaces the pictures; otherwise the flag keeps its own.
        if (FlagSprite("Team_B_" + flagIndex) && FlagSprite("Team_F_" + badgeIndex)) {
            Show(flag, "Team_B_" + flagIndex);
            Show(badge, "Team_F_" + badgeIndex);
        }
    }
    // Hiding the flag's object hides the badge below it too. The result says whether there is a
    // team to show, not whether its pictures loaded.
    flag.GetGameObject().SetActive(shown);
    return shown;
}

// Sets the flag to the region's present owner. PlayTerritoryStatus does not change that picture,
// so the new owner's avatar has to be set here for the right flag to come in.
void MapMountPointUI::InitRegionInfo(const std::string& avatar, bool fighting) {
    teamAvatar = avatar;
    if (teamB != nullptr && teamF != nullptr)
        RegionAvatar(avatar, *teamB, *teamF);
    PlayFighting(fighting);
}

void MapMountPointUI::SetGuideArrowVisible(bool visible) {
    if (guildArrow != nullptr)
        guildArrow->SetEnabled(visible);
}

bool MapMountPointUI::GuideArrowVisible() const {
    return guildArrow != nullptr && guildArrow->IsEnabled();
}

// Names do not shrink below scale 1, and changes under 0.02 are skipped to spare the layout. The
// comparison is with the last scale applied, so small steps add up: from 1.00, a call with 1.01 is
// ignored but one with 1.03 takes effect.
void MapMountPointUI::SetNameScale(float scale) {
    scale = std::max(scale, 1.0f);
    if (ctryName == nullptr || std::abs(scale - _nameScale) < 0.02f)
        return;
    _nameScale = scale;
    ctryName->unitsPerPixel = kNameUnits * scale;
    // A flag that changes hands keeps its travel; it takes the new place when next laid out.
    if (!Animating())
        SetElementLayout();
}

// The name's height at name scale 1; the current name scale is left out. 0 before the name exists.
float MapMountPointUI::NameEm() const {
    return ctryName != nullptr ? static_cast<float>(ctryName->fontSize) * kNameUnits : 0.0f;
}

float MapMountPointUI::InitFlagY() const {
    return _initFlagPos.y;
}

// True from the start of a flag change until its sequence completes or is killed. Layout waits for
// that, because the tweens were built with the old resting height and would still end there.
bool MapMountPointUI::Animating() const {
    return _sequence && _sequence->IsActive() && !_sequence->IsComplete();
}

// Finds or builds the effect object and leaves it empty and idle, ready for ParticleUnit::Play. An
// index outside the name list is ignored.
void MapMountPointUI::LoadEffect(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(kEffectNames.size()))
        return;
    const auto i = static_cast<std::size_t>(index);
    const std::string name = std::string("Effect") + kEffectNames[i];
    engine::Transform* found = GetGameObject().GetTransform().Find(name);
    engine::GameObject* object = found != nullptr ? &found->GetGameObject() : nullptr;
    if (object == nullptr) {
        object = &engine::GameObject::Create(name, &GetGameObject().GetTransform());
        object->SetLayer(GetGameObject().GetLayer());
        // The battle under way glows about the name; the results burst where the flag stands.
        object->GetTransform().SetLocalPosition({0.0f, index == 0 ? 0.2f : InitFlagY(), -0.003f});
        MakeEffect(*object, kEffects[i], kEffectOrders[i]);
        object->AddComponent<ParticleUnit>().unitName = kEffectNames[i];
    }
    auto* unit = object->GetComponent<ParticleUnit>();
    // Effects are found by name and region id, so the id is written on every call; an object kept
    // from an earlier region then answers for the present one.
    unit->subIndex = regionId;
    // Must come before the loop, which goes through the list of systems gathered here.
    unit->CollectParticles();
    for (const auto& ref : unit->particles) {
        if (engine::ParticleSystem* system = ref.Get()) {
            system->Stop(false);
            system->Clear(false);
            if (auto* renderer = system->GetGameObject().GetComponent<engine::ParticleSystemRenderer>())
                renderer->sortingOrder = kEffectOrders[i];
        }
    }
}

void MapMountPointUI::PlayFighting(bool play) {
    // Stopping an effect that was never loaded does nothing, so quiet regions do not build one.
    if (!ParticleUnit::Exist(kEffectNames[0], regionId)) {
        if (!play)
            return;
        LoadEffect(0);
    }
    if (play)
        ParticleUnit::Play(kEffectNames[0], regionId, nullptr);
    else
        ParticleUnit::Stop(kEffectNames[0], regionId);
}

// Status 1 is a won attack, 2 a lost attack, 3 a held defence and 4 a lost defence. Only 1 and 4
// change the owner, so 2 and 3 end early with a burst and leave the flag in place.
void MapMountPointUI::PlayTerritoryStatus(std::int32_t status, const std::string& previous) {
    if (status < 1 || status > 4)
        return;
    // The floating tip of each outcome: won as attacker 2, lost 1, held 3, lost as defender 4.
    static constexpr std::array<int, 4> kTip{2, 1, 3, 4};
    ZarnGUI::TipsMgr::Inst()->Create(
        "EmpireWarResultTip_" + std::to_string(kTip[static_cast<std::size_t>(status - 1)]), engine::Color::Clear(),
        {LocalizeUtils::GetTerritoryRegionLev(regionLev), LocalizeUtils::GetTerritoryRegionName(regionId)});
    // The region twinkles when it was won or held, and only if the twinkle manager already exists.
    if ((status == 1 || status == 3) && TwinkleRegionMgr::Exist())
        TwinkleRegionMgr::Inst()->PlayTwinkle({regionId});
    if (status == 2 || status == 3) {
        // The status serves directly as the effect's index. A lost attack goes through LoadEffect
        // each time, which also clears sparks left over from an earlier burst; a held defence
        // loads its effect just once.
        if (status == 2 || !ParticleUnit::Exist(kEffectNames[3], regionId))
            LoadEffect(status);
        ParticleUnit::Play(kEffectNames[static_cast<std::size_t>(status)], regionId, nullptr);
        return;
    }
    if (teamB == nullptr)
        return;
    // The flag changes hands: the new one comes in from above (a won attack) or below (a lost
    // defence) and fades in, the old one leaves the other way and fades out under it.
    const float rest = InitFlagY();
    const float from = status == 1 ? rest + _aniIntervalDis : rest - _aniIntervalDis;
    const float away = status == 1 ? rest - _aniIntervalDis : rest + _aniIntervalDis;
    engine::Ref<engine::GameObject> old;
    // Without a previous owner there is no old flag, and the new one comes in alone.
    if (!previous.empty()) {
        engine::GameObject& copy =
            engine::GameObject::Instantiate(teamB->GetGameObject(), &GetGameObject().GetTransform());
        copy.SetName("OldFlag");
        // Slightly behind the new flag in z, in line with its lower sorting order.
        copy.GetTransform().SetLocalPosition({0.0f, rest, 0.001f});
        auto* flag = copy.GetComponent<engine::SpriteRenderer>();
        auto* badge = copy.GetTransform().ChildCount() > 0
                          ? copy.GetTransform().GetChild(0).GetGameObject().GetComponent<engine::SpriteRenderer>()
                          : nullptr;
        if (flag != nullptr && badge != nullptr) {
            // The copy starts with the pictures of the current flag, so the previous owner's are
            // put on it here; a previous avatar of "0" hides it.
            RegionAvatar(previous, *flag, *badge);
            flag->sortingOrder = kOldFlagOrder;
            badge->sortingOrder = kOldFlagOrder + 1;
        }
        old = &copy;
    }
    engine::Transform& flagAt = teamB->GetGameObject().GetTransform();
    // Placed at its starting point right away, so that it is not seen at rest before the first
    // tween step.
    flagAt.SetLocalPosition({0.0f, from, 0.0f});
    if (Animating())
        _sequence->Kill();
    // The callbacks run over later frames and look the marker up through this reference each time,
    // so they do nothing once it is gone.
    engine::Ref<MapMountPointUI> self = this;
    _sequence = engine::Tweens::NewSequence();
    _sequence->Append(engine::Tweens::Between(from, rest, FadeIn, [self](float y) {
        if (MapMountPointUI* ui = self.Get())
            ui->teamB->GetGameObject().GetTransform().SetLocalPosition({0.0f, y, 0.0f});
    }));
    auto fadeIn = engine::Tweens::Between(0.0f, 1.0f, FadeIn, [self](float a) {
        if (MapMountPointUI* ui = self.Get()) {
            SetAlpha(ui->teamB, a);
            SetAlpha(ui->teamF, a);
        }
    });
    fadeIn->SetEase(engine::Ease::OutExpo);
    // The burst waits until the new flag has fully faded in. Effect 1 belongs to a won attack and
    // 4 to a lost defence, loaded on first use.
    fadeIn->OnComplete([self, status] {
        MapMountPointUI* ui = self.Get();
        if (ui == nullptr)
            return;
        const std::size_t effect = status == 1 ? 1 : 4;
        if (!ParticleUnit::Exist(kEffectNames[effect], ui->regionId))
            ui->LoadEffect(static_cast<std::int32_t>(effect));
        ParticleUnit::Play(kEffectNames[effect], ui->regionId, nullptr);
        engine::Log::Info("status:" + std::to_string(status));
    });
    // Joined to the travel appended above, so the flag moves and fades in together.
    _sequence->Join(fadeIn);
    if (old.Get() != nullptr) {
        // The old flag starts leaving at DelayTm on the sequence's own clock, independent of how
        // long the new flag takes to arrive.
        _sequence->Insert(DelayTm, engine::Tweens::Between(rest, away, FadeOut, [old](float y) {
                              if (engine::GameObject* copy = old.Get())
                                  copy->GetTransform().SetLocalPosition({0.0f, y, 0.001f});
                          }));
        auto fadeOut = engine::Tweens::Between(1.0f, 0.0f, FadeOut, [old](float a) {
            if (engine::GameObject* copy = old.Get())
                for (auto* renderer : copy->GetComponentsInChildren<engine::SpriteRenderer>(true))
                    SetAlpha(renderer, a);
        });
        fadeOut->SetEase(engine::Ease::OutExpo);
        _sequence->Insert(DelayTm, fadeOut);
        // The copy lives for this one change and is destroyed when the sequence completes.
        _sequence->OnComplete([old] {
            if (engine::GameObject* copy = old.Get())
                engine::Object::Destroy(copy);
        });
    }
}

} // namespace Zarn
