#include "game/social/profile/pop_page_profile.h"

#include "game/ui/pages/page_hepler.h"
#include "game/world/map/camera/view_map_controller.h"

namespace ZarnGUI {
namespace {

bool MapOpen() {
    return Zarn::ViewMapController::Exist() && Zarn::ViewMapController::Inst()->InMap();
}

} // namespace

void PopPage_Profile::OnCreate() {
    _privateIsFaceBookProperty.SetValue(false);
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
    if (index < 1 || index >= static_cast<int>(kTabs.size()))
        return;
    // PENDING(friends): the friends page "Profile_Friends" as the second tab
    if (index != kPersonTab)
        return;
    if (AbstractPage* tab = ShowTabPage(kTabs[index], nullptr))
        tab->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    _privateActiveIndexProperty.SetValue(index);
}

void PopPage_Profile::ClickBack() {
    ClickTabBtn(engine::ValueList{engine::Value(kPersonTab)});
    SetBackButtonVisible(false);
}

void PopPage_Profile::OnTapClose() {
    const engine::Ref<PopPage_Profile> self(this);
    PageHepler::SwitchAwayFromCustomService([self] {
        if (self)
            self->AbstractPage::OnTapClose();
    });
}

} // namespace ZarnGUI
