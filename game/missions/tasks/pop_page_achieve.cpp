/*
 * Plays the queued achievement notices one at a time, as a chain of delayed steps. OnBringIn fills
 * the queue and starts PlayNext, which slides the banner in; LightStar then calls itself for one
 * star after another, SlideOut takes the banner away, and PlayNext is called again until the queue
 * is empty and the page hides. The steps share the queue, the star count and the banner's resting
 * x, and _playing keeps a second chain from starting over a running one.
 */
#include "game/missions/tasks/pop_page_achieve.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/field/level4.h"
#include "game/startup/scenes/level2.h"

namespace ZarnGUI {
namespace {

// One name serves each delayed step, as a step schedules the next only when it runs itself.
constexpr const char* kStep = "AchieveStep";
/// The waits before the first, second and third star.
constexpr float kStarWaits[] = {0.0f, 0.2f, 0.2f};
constexpr float kHoldSeconds = 1.2f;
/// How far off its place the banner waits, beyond the screen's edge.
constexpr float kOffScreen = 1400.0f;

} // namespace

void PopPage_Achieve::OnBringIn() {
    // Notices are taken before the scene is checked, so those that arrive outside the hangar and
    // battle are dropped here, not kept for later.
    for (const Zarn::UnlockAchievementInfo& info : Zarn::AchievementProfile::TakeNotices())
        infoQueue.push_back(info);
    if (infoQueue.empty() || !(Zarn::Level2::Exist() || Zarn::Level4::Exist())) {
        infoQueue.clear();
        Hide(false);
        return;
    }
    GetTransform().SetAsLastSibling();
    // If a banner is already up, the new notices just wait in the queue; the running chain reaches
    // them through PlayNext.
    if (!_playing)
        PlayNext();
}

// The delayed steps and the slide are both stopped, and _playing is cleared so that the next
// bring-in can start a chain again.
void PopPage_Achieve::OnDismiss(bool destroyed) {
    CancelInvoke();
    if (tweenTarget)
        engine::Tweens::Kill(*tweenTarget);
    infoQueue.clear();
    _playing = false;
    isPlayingStarTween = false;
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_Achieve::PlayNext() {
    if (infoQueue.empty() || !tweenTarget) {
        _playing = false;
        Hide(false);
        return;
    }
    _playing = true;
    const Zarn::UnlockAchievementInfo info = infoQueue.front();
    infoQueue.pop_front();
    _privateAchiProperty.SetValue(info.name);
    // There are three stars to light, so a higher toStar counts as 3. Stars held before are lit
    // from the start: going from 1 to 3, the banner enters with one lit and LightStar runs for 2
    // and 3.
    starCount = std::min(info.toStar, 3);
    _privateStarsLitProperty.SetValue(std::max(info.fromStar, 0));
    Zarn::UnitsAudioHelper::PlayeUIClip("Achievement");
    engine::Vector2 place = tweenTarget->GetAnchoredPosition();
    // The resting place is read from the banner itself for each notice, so the banner must stand
    // there when PlayNext runs.
    _restX = place.x;
    place.x = _restX + kOffScreen;
    tweenTarget->SetAnchoredPosition(place);
    // The slide holds its own reference to the banner and tests it at each step, as the banner may
    // be destroyed before the slide ends.
    engine::Ref<engine::RectTransform> banner = tweenTarget;
    engine::Tweens::Between(_restX + kOffScreen, _restX, moveDuration,
                            [banner](float x) {
                                if (!banner)
                                    return;
                                engine::Vector2 at = banner->GetAnchoredPosition();
                                at.x = x;
                                banner->SetAnchoredPosition(at);
                            })
        ->SetTarget(*tweenTarget)
        .SetEase(bringCurve)
        .SetUnscaled();
    isPlayingStarTween = true;
    Invoke(kStep, moveDuration, [this] { LightStar(StarsLit() + 1); });
}

// A star beyond starCount ends the chain: with starCount 3, the call for star 4 starts the hold
// before the slide out. If no star was gained, the first call already does so.
void PopPage_Achieve::LightStar(std::int32_t star) {
    if (star > starCount) {
        isPlayingStarTween = false;
        Invoke(kStep, kHoldSeconds, [this] { SlideOut(); });
        return;
    }
    Invoke(kStep, kStarWaits[std::clamp(star - 1, 0, 2)], [this, star] {
        _privateStarsLitProperty.SetValue(star);
        const engine::Ref<engine::Transform>* stars[] = {&firstStar, &secondStar, &thirdStar};
        if (const auto& lit = *stars[std::clamp(star - 1, 0, 2)]; lit)
            engine::Tweens::PunchScale(*lit, {0.4f, 0.4f, 0.0f}, 0.3f)->SetUnscaled();
        Invoke(kStep, 0.2f, [this, star] { LightStar(star + 1); });
    });
}

void PopPage_Achieve::SlideOut() {
    if (!tweenTarget) {
        PlayNext();
        return;
    }
    engine::Ref<engine::RectTransform> banner = tweenTarget;
    engine::Tweens::Between(_restX, _restX + kOffScreen, moveDuration,
                            [banner](float x) {
                                if (!banner)
                                    return;
                                engine::Vector2 at = banner->GetAnchoredPosition();
                                at.x = x;
                                banner->SetAnchoredPosition(at);
                            })
        ->SetTarget(*tweenTarget)
        .SetEase(dismissCurve)
        .SetUnscaled();
    const float restX = _restX;
    // Once off screen the banner is put back at its resting x, because PlayNext reads that x anew;
    // left at the far end, each notice would rest 1400 further out.
    Invoke(kStep, moveDuration, [this, restX] {
        if (tweenTarget) {
            engine::Vector2 at = tweenTarget->GetAnchoredPosition();
            at.x = restX;
            tweenTarget->SetAnchoredPosition(at);
        }
        PlayNext();
    });
}

} // namespace ZarnGUI
