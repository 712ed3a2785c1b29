/*
 * Hosts the player's own information and the friends page as tabs of one pop-up, with ClickTabBtn
 * as the single way to switch between them. Opening the pop-up and going back both lead through it
 * to the person tab. While the map is open, bringing the page in makes the map ignore touches and
 * dismissing it gives them back, so the two calls must stay paired.
 */
#include "game/social/profile/pop_page_profile.h"

#include "game/data/tables/game_func_mgr.h"
#include "game/hangar/settings/choice_buttons.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/camera/view_map_controller.h"

namespace ZarnGUI {
namespace {

/// The page a locked function shows in place of its tab.
constexpr const char* kLockPage = "LockPage";

bool MapOpen() {
    return Zarn::ViewMapController::Exist() && Zarn::ViewMapController::Inst()->InMap();
}

} // namespace

void PopPage_Profile::OnCreate() {
    _privateIsFaceBookProperty.SetValue(false);
    // Each tab button passes the place its name ends with.
    ChoiceButtons::Bind(GetGameObject());
}

void PopPage_Profile::OnBringIn() {
    if (MapOpen())
        Zarn::ViewMapController::IgnoreFinger(true);
    SetBackButtonVisible(false);
    ClickTabBtn(engine::ValueList{engine::Value(kPersonTab)});
}

void PopPage_Profile::OnDismiss(bool destroyed) {
    if (MapOpen())
        Zarn::ViewMapController::IgnoreFinger(false);
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_Profile::ClickTabBtn(engine::ValueList args) {
    if (args.Count() == 0)
        return;
    const int index = args[0].ToInt32();
    // Index 0 is the empty entry of kTabs, so only 1 and 2 pass.
    if (index < 1 || index >= static_cast<int>(kTabs.size()))
        return;
    AbstractPage* tab = nullptr;
    if (index == kFriendsTab && !Zarn::GameFuncMgr::IsFriendOpen()) {
        // Until the friends open, their tab says when they do, as the social page's does.
        const auto param = PageParam::Hash("Func", "Friend");
        tab = ShowTabPage(kLockPage, param.get());
    } else {
        tab = ShowTabPage(kTabs[index], nullptr);
    }
    if (tab != nullptr)
        tab->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    // Set for the lock page as well, so the friends button still counts as the active one while
    // friends are locked.
    _privateActiveIndexProperty.SetValue(index);
}

void PopPage_Profile::ClickBack() {
    ClickTabBtn(engine::ValueList{engine::Value(kPersonTab)});
    SetBackButtonVisible(false);
}

void PopPage_Profile::OnTapClose() {
    const engine::Ref<PopPage_Profile> self(this);
    // Closing is left to the callback, so the page stays open until the switch away from customer
    // service calls back; the reference covers the page going away before that.
    PageHepler::SwitchAwayFromCustomService([self] {
        if (self)
            self->AbstractPage::OnTapClose();
    });
}

} // namespace ZarnGUI
