/*
 * Runs the weapon page: it picks the tab to open, guards the premium tab and keeps the currency
 * amounts up to date. Every tab change, from OnBringIn as well as from the buttons, goes through
 * ClickTabBtn, which checks the index before it shows a page and records it. OnBringIn has to
 * store the premium state first, because both the choice and that check read it.
 */
#include "game/hangar/weapons/main_weapon.h"

#include "engine/base/formatter.h"
#include "engine/ui/rect_transform.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/main/main_page.h"
#include "game/hangar/weapons/weapon_list_tab.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/ui/pages/bubble_unit.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/map/map_building_profile.h"

namespace ZarnGUI {

using namespace Zarn;

void Main_Weapon::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    // The currency models are made once; a repeated call would otherwise list gold and diamond
    // twice.
    if (_privateEconomyList.Count() == 0) {
        for (const char* id : {"gold", "diamond"}) {
            auto model = std::make_shared<EconomyModel>();
            model->Init(id);
            _privateEconomyList.Add(model);
        }
    }
}

void Main_Weapon::OnProfileUpdated() {
    RefreshEconomy();
}

void Main_Weapon::OnBringIn() {
    if (Han::Exist())
        Han::Inst()->Active3DCamera(false);
    RefreshEconomy();
    _privateIsPremiumOpenProperty.SetValue(ProfileMgr::Get<MapBuildingProfile>()->IsCapturedPMResourceBase());
    std::int32_t tab = ActiveIndex();
    // A page returned to keeps its last tab, and 0 means none was recorded. Otherwise the caller's
    // "activeIndex" decides, with the missile tab as default.
    if (!IsReturning || tab == 0)
        tab = Param.TryPopGet<std::int32_t>("activeIndex", 1);
    // A caller's number is not trusted to name a tab: 7, for example, falls back to 1.
    if (tab < 1 || tab > 3)
        tab = 1;
    if (tab == 3) {
        if (!IsPremiumOpen())
            tab = 1;
    } else if (IsPremiumOpen() && !ProfileMgr::Get<TutorialProfile>()->IsComplete(TutorialStage::PrototypeEquip)) {
        // The unfinished tutorial stage overrides even a remembered tab: returning with 2 still
        // opens 3 while premiums are offered.
        tab = 3;
    }
    ClickTabBtn(engine::ValueList{engine::Value(tab)});
}

void Main_Weapon::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    auto* main = dynamic_cast<MainPage*>(PageMgr::GetExistedPage("MainPage"));
    if (main == nullptr)
        return;
    for (engine::Transform* anchor : {main->missileTrans.Get(), main->cannonTrans.Get()}) {
        // Either anchor may be missing from the main page; the other one's bubble is still hidden.
        if (anchor == nullptr)
            continue;
        if (auto* rect = anchor->GetGameObject().GetComponent<engine::RectTransform>())
            BubbleUnit::HideBubble(*rect);
    }
}

void Main_Weapon::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

void Main_Weapon::ClickTabBtn(const engine::ValueList& args) {
    if (args.Empty())
        return;
    const std::int32_t index = args[0].ToInt32();
    // Only the three tabs exist; a premium tab that is not offered is never shown.
    if (index < 1 || index >= static_cast<std::int32_t>(tabPages.size()) || (index == 3 && !IsPremiumOpen()))
        return;
    engine::Value gratia;
    if (index == 1 && Param.TryGetValue("gratia", gratia)) {
        auto param = PageParam::Hash("gratia", gratia);
        ShowTabPage("Weapon_Missile", param.get());
        // The parameter is handed over once; if it stayed, each later tap on the missile tab would
        // pass it again.
        Param.Remove("gratia");
    } else {
        ShowTabPage(tabPages[index], nullptr);
    }
    // The index is recorded only past the check above, so a refused tap leaves the old tab marked
    // as active.
    _privateActiveIndexProperty.SetValue(index);
}

void Main_Weapon::RefreshEconomy() {
    for (int i = 0; i < _privateEconomyList.Count(); ++i)
        _privateEconomyList.GetItem(i)->RefreshVal();
}

void Main_Weapon::OnTapBack() {
    PageMgr::ReturnPage();
}

void Main_Weapon::OnTapHelp() {
    // The title is passed already translated, whereas the help text goes as a key.
    auto param =
        PageParam::Hash("title", LanguageManager::GetValue("WeaponTitle"), "tipsKey", std::string("WeaponDes"));
    PageMgr::ShowTipPage("PopPage_Info", param.get());
}

std::string Main_Weapon::GetTutorialItemPath() {
    auto* tab = dynamic_cast<WeaponListTab*>(CurrentShownTabPage.Get());
    if (tab == nullptr)
        return {};
    const char* kind = tab->Type() == WeaponType::Cannon ? "Cannon" : "Missile";
    for (int i = 0; i < tab->WeaponList().Count(); ++i) {
        const auto item = tab->WeaponList().GetItem(i);
        if (item->Amount() <= 0)
            continue;
        // The path uses the item's PositionIndex, not the loop counter. A missile at position 2 on
        // the market ends in "WeaponItem_2/InMarket/Button_Active". The parts must match the
        // object names in the page's hierarchy, so renaming an object there breaks the guide.
        return engine::Format("BaseParent/Main_Weapon/SubPage/Weapon_{0}/Scroll View/Viewport/Content/WeaponItem_{1}/",
                              kind, item->PositionIndex) +
               (item->IsMarket() ? "InMarket/Button_Active" : "NotInMarket/NotFree/Own/Button_Active");
    }
    return {};
}

} // namespace ZarnGUI
