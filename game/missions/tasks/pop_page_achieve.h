#pragma once

#include "game/missions/tasks/achievement_profile.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"

#include <cstdint>
#include <deque>
#include <string>

namespace ZarnGUI {

/// The notice of achievements reached: a banner slides in with the group's name, its stars light
/// one after another, and it slides out; groups that gained stars together follow one another.
/// It plays in the hangar and in battle, and hides itself anywhere else.
class PopPage_Achieve : public AbstractPage {
public:
    static constexpr float moveDuration = 0.4f;

    const std::string& Achi() const { return _privateAchiProperty.Value; }
    std::int32_t StarsLit() const { return _privateStarsLitProperty.Value; }

    /// The banner that slides, how it comes in and goes, and its three stars.
    engine::Ref<engine::RectTransform> tweenTarget;
    engine::Ref<engine::Transform> firstStar;
    engine::Ref<engine::Transform> secondStar;
    engine::Ref<engine::Transform> thirdStar;
    engine::Ease bringCurve = engine::Ease::OutBack;
    engine::Ease dismissCurve = engine::Ease::InBack;

protected:
    void OnCreate() override {}
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;

private:
    void PlayNext();
    void LightStar(std::int32_t star);
    void SlideOut();

    Zarn::Property<std::string> _privateAchiProperty;
    Zarn::IntProperty _privateStarsLitProperty;
    std::deque<Zarn::UnlockAchievementInfo> infoQueue;
    std::int32_t starCount = 0;
    /// The stars light while true; the banner waits for them before it goes.
    bool isPlayingStarTween = false;
    float _restX = 0.0f;
    bool _playing = false;
};

} // namespace ZarnGUI
