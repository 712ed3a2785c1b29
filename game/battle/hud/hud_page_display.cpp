// What the HUD page recomputes while it is up: the flight readouts and weapon states every frame,
// the clock with its warnings once a second.
#include "engine/audio/audio_source.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/speed_control.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/hud/network_display_params.h"
#include "game/battle/hud/text_manager.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/battle/net/plane_agent.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/local/local_settings.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/tutorial/battle/tutorial_controller.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

// Fills the page's bound properties from the plane, the match clock and the relay connection. Each
// frame RefreshDisplay gathers values into locals that start with defaults for a missing plane,
// publishes them, and then sees to the network icon and the cannon's sound. The clock is separate:
// UpdateTime receives the seconds from its caller, and ShowFirstClock uses it to fill a label that
// is still empty. State kept between calls decides what happens only once: the two warning flags,
// the last ping, the icon animation's flag and the last cannon's id.
constexpr float kWarnAt = 30.0f;
// Compared with whole seconds by "greater than", so 12 itself already belongs to the end phase.
constexpr float kEndAt = 12.0f;
constexpr int kCountdownFrom = 10;
constexpr float k30SecWarnSeconds = 1.8f;
constexpr float kEndWarnSeconds = 1.55f;
constexpr float kCountSeconds = 1.0f;
/// The battle's red, for the clock's last seconds.
constexpr engine::Color kClockRed{0.980f, 0.353f, 0.196f, 1.0f};

// Without a TextManager the message is dropped. UpdateTime sets its flag before calling this, so a
// dropped warning is not tried again on the next tick.
void Warn(const char* key, float seconds) {
    if (TextManager::Exist())
        TextManager::Inst()->ShowWarnningTime(LanguageManager::GetValue(key), seconds);
}

} // namespace

std::int32_t HUDPage::DisplaySpeed(float rawSpeed, float displayScale) {
    // The fraction is cut off before the rounding to tens. A raw 123 at scale 2 gives 246, then
    // 24.6, then 25, and shows 250. In the default rounding mode halves go to the even neighbour:
    // 245 shows 240, while 255 shows 260.
    const auto t = static_cast<std::int32_t>(rawSpeed * displayScale);
    return 10 * static_cast<std::int32_t>(std::nearbyint(static_cast<float>(t) / 10.0f));
}

std::int32_t HUDPage::DisplayHeight(float height) {
    const auto h = static_cast<std::int32_t>(std::nearbyint(height));
    // The remainder takes the sign of the height, so negative heights need the extra 10 to round
    // down rather than towards zero: 127 gives 120, and -13 has a remainder of -3 and gives -13 +
    // 3 - 10 = -20.
    const std::int32_t rest = h % 10;
    return rest < 0 ? h - rest - 10 : h - rest;
}

void HUDPage::OnFrame() {
    RefreshDisplay();
}

void HUDPage::RefreshDisplay() {
    // With no plane the defaults below are what gets shown: full health and energy, a ready
    // missile, and zero speed and height. A dead plane keeps the zeros, but its health, energy and
    // weapon loads are still read.
    PlayerPlaneAction* plane = Plane();
    std::int32_t speed = 0;
    std::int32_t height = 0;
    float heat = 0.0f;
    bool missileReady = true;
    float hp = 1.0f;
    float energy = 1.0f;
    std::string cannonName;
    std::string missileName;
    std::int64_t cannonCount = 0;
    std::int64_t missileCount = 0;
    bool enoughEnergy = true;
    SpeedControl* speedControl = plane != nullptr ? plane->GetGameObject().GetComponent<SpeedControl>() : nullptr;
    if (plane != nullptr) {
        if (plane->IsAlive()) {
            // During the entry animation the plane's normal speed stands in for its measured one.
            const float raw = HudBattleState::EnterAnimPlaying() ? plane->PlaneProperty.NormalSpeed : plane->GetSpeed();
            speed = DisplaySpeed(raw, _etcParamCfgData->planeSpeedDisplayScale());
            height = DisplayHeight(plane->GetTransform().GetPosition().y);
            heat = plane->GetCannonProgress();
            missileReady = plane->IsMissileReady();
        } else {
            _privateInSpeedUpProperty.SetValue(false);
            _privateInSpeedDownProperty.SetValue(false);
        }
        hp = plane->GetHpProgress();
        energy = plane->GetEnergyProgress();
        cannonName = plane->CannonProperty.WeaponName;
        cannonCount = plane->CannonProperty.Count;
        missileName = plane->MissileProperty.WeaponName;
        missileCount = plane->MissileProperty.Count;
        // The bar turns to the shortage colour only when even the cheapest manoeuvre is out of
        // reach. With costs of 30, 50 and 40 the test is made against 30.
        const std::int32_t cheapest = std::min({_appCfgData->HoriRollConsumption(), _appCfgData->ClimboutConsumption(),
                                                _appCfgData->FlipFlopConsumption()});
        enoughEnergy = plane->IsEnoughEnergyForSpecialMove(static_cast<float>(cheapest));
    }
    // While the lesson holds the plane still for the combat, the readouts say it is cruising: at
    // the lesson's height and at the plane's normal speed, as during the entry flight. A plane in
    // the air that read 0 would look stalled.
    if (TutorialController::ForbidControl()) {
        // This comes after the plane's own readings so that it can replace them. Only height and
        // speed are overridden; heat, health and energy stay as read.
        height = kTutorialHeight;
        speed = plane != nullptr && plane->IsAlive()
                    ? DisplaySpeed(plane->PlaneProperty.NormalSpeed, _etcParamCfgData->planeSpeedDisplayScale())
                    : 0;
    }
    _privateEnergyBarColorProperty.SetValue(enoughEnergy ? _normalEnergyBarColor : _shortageEnergyBarColor);
    _privateIsEnergyShortageProperty.SetValue(!enoughEnergy);
    _privateSpeedProperty.SetValue(speed);
    if (plane != nullptr && BattleContext::IsOnlineGame())
        ReportSpeedAndEnergy(*plane, speedControl);
    _privateHeightProperty.SetValue(height);
    _privateHPProgressProperty.SetValue(hp);
    _privateEnergyProgressProperty.SetValue(energy);
    _privateCannonHeatBarValProperty.SetValue(heat);
    _privateIsMissileReadyProperty.SetValue(missileReady);
    // In the tutorial both weapons show the infinity sign, and the control mode is left as it is
    // instead of being taken from the profile.
    if (!IsInTutorial()) {
        // Before the plane is born there is no load to count, and the buttons show none.
        _privateCannonLeftAmountProperty.SetValue(
            plane != nullptr ? LocalizeUtils::DisplayWeaponAmount(cannonName, cannonCount) : std::string());
        _privateMissileLeftAmountProperty.SetValue(
            plane != nullptr ? LocalizeUtils::DisplayWeaponAmount(missileName, missileCount) : std::string());
        const std::shared_ptr<LocalUserProfile> profile = ProfileMgr::LocalUserProfile();
        // Read again on each refresh, so a change in the profile reaches the controls without
        // reopening the page. A missing profile counts as no pad.
        SetIsControlPad(profile && profile->IsControlPad());
    } else {
        _privateCannonLeftAmountProperty.SetValue(LocalizeUtils::GetInfinity());
        _privateMissileLeftAmountProperty.SetValue(LocalizeUtils::GetInfinity());
    }
    // The flag follows the component rather than the button, and ClickSpeedUp relies on it to
    // decide which way a tap switches.
    if (speedControl != nullptr)
        _privateInSpeedUpProperty.SetValue(speedControl->isSpeedUp);
    _privateIsInOvertimeProperty.SetValue(BattlefieldMgr::Exist() && BattlefieldMgr::Inst()->InOvertime);
    if (BattleContext::IsOnlineGame())
        RefreshNetwork();
    PlayCannonFireSound();
}

void HUDPage::ReportSpeedAndEnergy(PlayerPlaneAction& plane, const SpeedControl* speedControl) {
    if (!BattlefieldMgr::Exist() || !plane.Manager)
        return;
    // A missing agent and one of another type both end as null here, and nothing is reported.
    auto* agent = dynamic_cast<PlaneAgent*>(BattlefieldMgr::Inst()->GetPlayerAgent(plane.Manager->HashCode));
    if (agent == nullptr)
        return;
    const float speed = speedControl != nullptr ? speedControl->GetSpeed() : plane.GetSpeed();
    // The agent gets the raw speed with its fraction cut off, not the scaled and rounded number on
    // the readout.
    agent->UpdateSpeedAndEnergy(static_cast<std::int32_t>(speed), plane.NowEnergy);
}

void HUDPage::RefreshNetwork() {
    const bool watching = BattlefieldMgr::Exist() && BattlefieldMgr::Inst()->IsInWatching();
    _privateInWatchingProperty.SetValue(watching);
    // Watching hides the life icon; this method does not bring it back when watching ends.
    if (watching)
        _privateIsLifeIconVisibleProperty.SetValue(false);
    if (!engine::RelayClient::InRoom()) {
        _privateNetworkStateProperty.SetValue(NetworkDisplayParams::kNotInRoom);
        _privateWifiIconProperty.SetValue("Wiff_03");
        // Leaves before the ping is read, so the ping text and _lastPing keep their values from
        // the last time in a room.
        return;
    }
    const std::int32_t ping = engine::RelayClient::Ping();
    _privatePingProperty.SetValue(ping > NetworkDisplayParams::MaxShowPing
                                      ? std::string(NetworkDisplayParams::MaxShowPingStr)
                                      : std::to_string(ping));
    // While the animation runs, the icon belongs to the routine. Setting it here as well would
    // replace the animation's bars with the resting icon on the next refresh.
    if (!_isWifiAnimationPlaying) {
        // A sudden rise in a slow link flashes the icon through its bars.
        if (_lastPing != 0 && ping > NetworkDisplayParams::PlayAnimationBasePing &&
            ping - _lastPing > NetworkDisplayParams::PlayAnimationDiffPing)
            StartRoutine(PlayWifiAnimation());
        else
            _privateWifiIconProperty.SetValue("Wiff_03");
    }
    // Stored during the animation too, so each comparison is with the previous refresh and a rise
    // in that time does not start a late flash. Zero means no earlier reading, which keeps the
    // first ping from counting as a jump.
    _lastPing = ping;
    _privateNetworkStateProperty.SetValue(NetworkDisplayParams::StateOf(ping));
}

engine::Routine HUDPage::PlayWifiAnimation() {
    // Held until the last wait is over, so a second jump cannot start a parallel run.
    _isWifiAnimationPlaying = true;
    _privateWifiIconProperty.SetValue("Wiff_01");
    co_await engine::WaitForSeconds{1.0f};
    _privateWifiIconProperty.SetValue("Wiff_02");
    co_await engine::WaitForSeconds{1.0f};
    _privateWifiIconProperty.SetValue("Wiff_03");
    // The resting icon stays for a full second before another flash may begin.
    co_await engine::WaitForSeconds{1.0f};
    _isWifiAnimationPlaying = false;
}

void HUDPage::PlayCannonFireSound() {
    if (!LocalSettings::SoundOn())
        return;
    PlayerPlaneAction* plane = Plane();
    engine::AudioSource* source = _cannonAudioSource.Get();
    // A finished battle or a lost plane cuts the sound at once, unlike a released trigger, which
    // lets the clip run out.
    if (HudBattleState::IsFinished() || plane == nullptr || !plane->IsAlive()) {
        if (source != nullptr && source->IsPlaying()) {
            source->Stop();
            source->loop = false;
        }
        return;
    }
    // Made on the first pass with a living plane, before any shot, and then reused from the
    // member.
    if (source == nullptr) {
        source = &engine::GameObject::Create("CannonAudioSource").AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        _cannonAudioSource = source;
    }
    source->pitch = CannonAudioPitch;
    if (!plane->IsCannonFiring()) {
        // The pass in progress plays out, so the burst ends on a whole shot.
        source->loop = false;
        return;
    }
    const Zarn::CannonProperty& cannon = plane->CannonProperty;
    // Clip and volume are fetched only when the weapon changes, not on each frame of a burst.
    if (cannon.WeaponId != _lastFireCannonId) {
        // Zero means no cannon has been loaded yet, so there is no earlier clip to stop.
        if (_lastFireCannonId != 0) {
            source->loop = false;
            source->Stop();
        }
        const std::string clipId = "Cannon_fire_" + cannon.WeaponName;
        source->clip = UnitsAudioHelper::GetAudioClip(clipId);
        source->volume = UnitsAudioHelper::GetAudioVolume(clipId);
        source->loop = true;
        _lastFireCannonId = cannon.WeaponId;
    }
    // If the trigger is pulled again while the last pass still sounds, that pass ends without
    // looping, and a later frame finds the source silent and restarts it as a loop. Calling Play()
    // without this test would restart the clip every frame.
    if (!source->IsPlaying()) {
        source->loop = true;
        source->Play();
    }
}

void HUDPage::SetClockColour(engine::Color colour) {
    _privateColorLabelTopMiddleProperty.SetValue(colour);
    // The flag is derived from red and green alone. White has 1 in both and gives false; the
    // clock's red, with 0.980 and 0.353, gives true.
    _privateIsClockRedProperty.SetValue(colour.r != 1.0f || colour.g != 1.0f);
}

void HUDPage::ShowFirstClock() {
    if (!_privateLabelTopMiddleProperty.Value.empty())
        return;
    // The clock's plate comes in with the page: it carries the time from then on, rather than
    // standing empty until the battle's first tick. Online that is the room's time left (all of
    // it while the room's clock has not come yet, a rematch's loading among them).
    if (BattleContext::IsOnlineGame()) {
        // The time left is in milliseconds, so 95500 becomes 95.5 seconds and shows 1:35. Without
        // a battlefield, -1 fails the next test and the label stays empty for a later call to
        // fill.
        const std::int32_t left = BattlefieldMgr::Exist() ? BattlefieldMgr::Inst()->LeftTime() : -1;
        if (left >= 0)
            UpdateTime(static_cast<float>(left) / 1000.0f);
        return;
    }
    // A zero time is not shown, so the label stays empty and this method can still fill it later.
    if (FightTimeMgr::Exist() && FightTimeMgr::Inst()->DisplayTime() > 0.0f)
        UpdateTime(FightTimeMgr::Inst()->DisplayTime());
}

void HUDPage::UpdateTime(float seconds) {
    // Negative times show as 0:00.
    const float t = std::max(seconds, 0.0f);
    const int minutes = static_cast<int>(std::floor(t / 60.0f));
    // At 125.7 seconds there are 2 minutes and 5 whole seconds left over, and the padding makes
    // that 2:05.
    const int rest = static_cast<int>(std::floor(t - 60.0f * static_cast<float>(minutes)));
    _privateLabelTopMiddleProperty.SetValue(std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") +
                                            std::to_string(rest));
    // White is set first on each tick and the branches below recolour it, so the early returns
    // leave a plain clock and an old red does not linger.
    SetClockColour(engine::Color::White());
    // This mode gets the clock alone, with no colours, warnings or countdown.
    if (gameMode == GameMode::DrGhost)
        return;
    // The limits work on whole seconds: 30.9 becomes 30 and already counts as the last thirty.
    const int a = static_cast<int>(std::floor(t));
    if (GameModeHelper::IsVersusMode(static_cast<std::int32_t>(gameMode))) {
        if (static_cast<float>(a) > kWarnAt) {
            // Arms the warning again, so a clock that goes back above the limit warns once more on
            // its next way down.
            _showed30SecLeft = false;
            _privateShowLabelTopMiddleBgProperty.SetValue(false);
            return;
        }
        if (!_showed30SecLeft) {
            _showed30SecLeft = true;
            Warn("PVP30SecLeft", k30SecWarnSeconds);
        }
        // Even seconds are red and odd ones white, so the clock blinks as it runs: 30 red, 29
        // white, 28 red.
        SetClockColour(a % 2 != 0 ? engine::Color::White() : kClockRed);
        _privateShowLabelTopMiddleBgProperty.SetValue(true);
        if (static_cast<float>(a) > kEndAt) {
            // Armed again on each tick from 30 down to 13, so the end warning comes once on
            // reaching 12 or less.
            _warnedGameEndIn = false;
            return;
        }
        if (!_warnedGameEndIn) {
            _warnedGameEndIn = true;
            Warn("PVPEndIn", kEndWarnSeconds);
        }
    } else {
        if (static_cast<float>(a) > kWarnAt)
            return;
        // Outside versus modes the red is steady, there is no message at thirty seconds, and the
        // label's background flag is not touched.
        SetClockColour(kClockRed);
        if (static_cast<float>(a) > kEndAt) {
            _warnedGameEndIn = false;
            return;
        }
        if (!_warnedGameEndIn) {
            _warnedGameEndIn = true;
            Warn("LeftIn", kEndWarnSeconds);
        }
    }
    // Only ticks at 12 or below get this far. The numbers run from 10 to 1, so 12 and 11 leave
    // room for the end warning, and 0 is not shown.
    if (a >= 1 && a <= kCountdownFrom && TextManager::Exist())
        TextManager::Inst()->ShowCountTime(std::to_string(a), kCountSeconds);
}

} // namespace Zarn
