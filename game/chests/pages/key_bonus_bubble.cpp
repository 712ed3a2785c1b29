/*
 * Shows either the stage list or a countdown, chosen once in OnBringIn by whether the profile says
 * every reward was received. In the first case DisplayItems copies each stage from the profile
 * into its list item, and runs again on each profile update. In the second a repeating call named
 * by kKeyBonusTime rewrites the time text, until the time left turns negative or the bubble is
 * dismissed.
 */
#include "game/chests/pages/key_bonus_bubble.h"

#include "engine/reflect/convert.h"
#include "game/chests/bonus/key_bonus_pkg_profile.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {
namespace {

constexpr const char* kKeyBonusTime = "KeyBonusTime";

} // namespace

void KeyBonusBubble::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    AbstractBubble::OnCreate();
}

void KeyBonusBubble::OnProfileUpdated() {
    DisplayItems();
}

void KeyBonusBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    engine::Value value;
    onHide =
        Param.TryGetValue("onHide", value) && !value.IsNone() ? engine::FromValue<HideAction>(value) : HideAction();
    _privateIsReceivedProperty.SetValue(Param.TryGet<bool>("isAllReceived", false));
    std::string info = Zarn::LanguageManager::GetValue("KeyChestTip");
    const auto profile = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>();
    if (!profile->IsRecievedAllRwd()) {
        _privateInfoProperty.SetValue(std::move(info));
        DisplayItems();
        return;
    }
    info += "\n\n" + Zarn::LanguageManager::GetAddColonValue("NextChestCountDown");
    _privateInfoProperty.SetValue(std::move(info));
    // The first run has no delay, so the time text is filled at once instead of a second later.
    InvokeRepeating(kKeyBonusTime, 0.0f, 1.0f, [this] { KeyBonusTime(); });
}

void KeyBonusBubble::OnDismiss(bool destroyed) {
    CancelInvoke(kKeyBonusTime);
    // The opener's callback is optional: a missing or empty "onHide" leaves an empty delegate,
    // which this test skips.
    if (onHide)
        onHide();
    AbstractBubble::OnDismiss(destroyed);
}

void KeyBonusBubble::DisplayItems() {
    const auto profile = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>();
    const auto& stages = profile->GetBonusInfo();
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const auto& stage = stages[i];
        const auto item = Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateStageItemList);
        // The item passes this index to RecieveBonus when tapped, so it must match the stage's
        // place in the profile's list.
        item->PositionIndex = static_cast<int>(i);
        // A stage written without its amount shows 0 rather than nothing.
        item->SetUp(stage.empty() ? 0 : stage[0], stage.size() > 1 ? stage[1] : 0,
                    profile->GetBonusState(static_cast<std::int32_t>(i)));
    }
}

void KeyBonusBubble::KeyBonusTime() {
    const double left = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>()->ResetInTime();
    if (left < 0.0) {
        CancelInvoke(kKeyBonusTime);
        return;
    }
    _privateTimeStrProperty.SetValue(Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1));
}

} // namespace ZarnGUI
