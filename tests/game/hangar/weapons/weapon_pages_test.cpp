#include "engine/base/log.h"
#include "engine/tween/tween_manager.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/user_profile.h"
#include "game/hangar/main/main_page.h"
#include "game/hangar/weapons/pop_page_buy_weapon.h"
#include "game/hangar/weapons/weapon_missile.h"
#include "game/hangar/weapons/weapon_premium.h"
#include "game/planes/weapons/weapon_price_cfg_data.h"
#include "game/store/purchase_workflow.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "tests/game/planes/shipped_catalogue.h"
#include "tests/game/store/spending_fixture.h"

#include <gtest/gtest.h>

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::ResCost;

class WeaponPagesTest : public testing_support::SpendingFixture {
protected:
    void SetUp() override {
        SpendingFixture::SetUp();
        WriteConfig("planeEtcInfo", testing_support::ShippedCatalogueText());
        for (const char* name : {"weaponProperty", "weaponPrice", "weaponDiscount", "planeBasicAttr", "premiumData"})
            WriteConfig(name, testing_support::ShippedConfigText(name));
        AddPage("Weapon_Missile", "Weapon_Missile");
        AddPage("PopPage_BuyWeapon", "PopPage_BuyWeapon");
        AddPage("PopPage_BuyPremium", "PopPage_BuyPremium");
        AddPage("Weapon_Premium", "Weapon_Premium");
        AddPage("PopPage_NeedMoreMoney", "PopPage_NeedMoreMoney");
    }
    static void Weapons(const std::string& text) { Zarn::UserProfile::Inst().ImportKey("Weapon", engine::Value(text)); }
    static PopPage_BuyWeapon* Buy(const std::string& code) {
        auto param = PageParam::Hash("weaponCode", code);
        return dynamic_cast<PopPage_BuyWeapon*>(PageMgr::ShowPopPage("PopPage_BuyWeapon", param.get()));
    }
};

TEST_F(WeaponPagesTest, TheMissileListShowsFreeAndBoughtMissilesAndSwitchesBetweenThem) {
    Hold(400, 0);
    Weapons(R"({"M2": 20})");
    auto* tab = dynamic_cast<Weapon_Missile*>(PageMgr::ShowBasePage("Weapon_Missile"));
    ASSERT_NE(tab, nullptr);
    ASSERT_GE(tab->WeaponList().Count(), 3);
    const auto free = tab->WeaponList().GetItem(0);
    const auto viper = tab->WeaponList().GetItem(1);
    ASSERT_EQ(free->weaponCode, "M1");
    ASSERT_EQ(viper->weaponCode, "M2");

    // The free missile: no stock shown, the free tip, and the plane's own values as its effect.
    EXPECT_TRUE(free->IsFree());
    EXPECT_TRUE(free->IsActive());
    EXPECT_EQ(free->Amount(), 0);
    EXPECT_EQ(free->AmountStatus(), "");
    EXPECT_EQ(free->Tip(), LanguageManager::GetValue("Free"));
    EXPECT_EQ(free->Effect().find('\n') == 0, false) << "no leading line break";
    EXPECT_FALSE(free->Effect().empty());

    // A bought missile: its stock, one pack's cost and what the player can pay of it.
    EXPECT_FALSE(viper->IsFree());
    EXPECT_EQ(viper->Amount(), 20);
    EXPECT_EQ(viper->AmountStatus(), LanguageManager::GetAddColonValue("AMMO") + "20");
    EXPECT_EQ(viper->CostValue(), "500");
    EXPECT_EQ(viper->Tip(), "+10 " + LanguageManager::GetValue("AMMO"));
    EXPECT_FALSE(viper->MoneyEnough()) << "400 gold does not pay 500";
    EXPECT_NE(viper->Effect(), free->Effect());

    viper->OnTapActiveWeapon();
    EXPECT_TRUE(viper->IsActive()) << "the switch refreshes the tab";
    EXPECT_FALSE(free->IsActive());
    EXPECT_EQ(tab->activeIndex, 1);
    viper->OnTapActiveWeapon(); // already active: nothing changes
    EXPECT_TRUE(viper->IsActive());

    // A profile update that takes the missiles away falls back to nothing held.
    Weapons(R"({"M2": 0})");
    Zarn::Messenger<>::Broadcast("UserProfileUpdate");
    EXPECT_EQ(viper->Amount(), 0);
    EXPECT_EQ(viper->AmountStatus(), "");
}

// The market's missiles have a card only while the market offers them or the player holds some:
// with no offer, the row ends with the missiles sold here, and a held one comes back to it.
TEST_F(WeaponPagesTest, TheMissileListHasNoCardForAMarketMissileThatCannotBeHad) {
    Weapons(R"({"M2": 20})");
    auto* tab = dynamic_cast<Weapon_Missile*>(PageMgr::ShowBasePage("Weapon_Missile"));
    ASSERT_NE(tab, nullptr);
    const auto codes = [&] {
        std::vector<std::string> shown;
        for (int i = 0; i < tab->WeaponList().Count(); ++i)
            shown.push_back(tab->WeaponList().GetItem(i)->weaponCode);
        return shown;
    };
    const std::vector<std::string> sold = {"M1", "M2", "M3", "M4", "M5"};
    EXPECT_EQ(codes(), sold);

    Weapons(R"({"M2": 20, "M6": 4})");
    Zarn::Messenger<>::Broadcast("UserProfileUpdate");
    const std::vector<std::string> held = {"M1", "M2", "M3", "M4", "M5", "M6"};
    EXPECT_EQ(codes(), held);
    EXPECT_EQ(tab->WeaponList().GetItem(5)->Amount(), 4);
}

// A tab shown in the last moments of its weapon page's dismissal (a tab button tapped right after
// back) ends its fade-in once the page has gone; no routine can start there.
TEST_F(WeaponPagesTest, ATabWhoseFadeInEndsOutOfSightLogsNoError) {
    Weapons(R"({"M2": 20})");
    for (const char* name : {"Weapon_Missile", "Weapon_Cannon"}) {
        pages[name] = std::string(R"(<Object name="P"><RectTransform/><RootModelView/><CanvasGroup/>)") +
                      R"(<PageAlphaTweener Duration="0.16" From="0,0,0" To="0,0,1"/><)" + name + "/></Object>";
        AbstractPage* tab = PageMgr::ShowBasePage(name);
        ASSERT_NE(tab, nullptr) << name;
        engine::LogCapture log;
        tab->GetGameObject().SetActive(false);
        for (int i = 0; i < 3; ++i)
            engine::TweenManager::Get().Step(0.1f, 0.1f);
        EXPECT_TRUE(tab->IsFinishedBringIn()) << name;
        EXPECT_EQ(log.Errors(), 0) << name;
    }
}

TEST_F(WeaponPagesTest, ThePurchasePageBuysOneToTenPacksAndKeepsTheCountForTheNextWeapon) {
    Hold(3000, 0);
    Weapons("{}");
    PopPage_BuyWeapon* page = Buy("M2");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->chunk, 1);
    EXPECT_TRUE(page->IsMin());
    page->OnTapReduce();
    EXPECT_EQ(page->chunk, 1) << "the minus stops at one pack";
    for (int i = 0; i < 12; ++i)
        page->OnTapPlus();
    EXPECT_EQ(page->chunk, 10) << "the plus stops at ten";
    EXPECT_TRUE(page->IsMax());
    EXPECT_EQ(page->CostVal(), 5000);
    EXPECT_EQ(page->PurchaseAmount(), "+100 " + LanguageManager::GetValue("AMMO"));
    EXPECT_FALSE(page->MoneyEnough());

    // Short of gold: the spending flow is asked for the whole price and offers diamonds for the rest.
    page->OnTapPurchase();
    EXPECT_EQ(Zarn::PurchaseWorkflow::Inst().PriceList(), (std::vector<ResCost>{{page->wPrice->Cost.CostType, 5000}}));
    EXPECT_TRUE(PageMgr::IsPageActive("PopPage_NeedMoreMoney"));
    PageMgr::Hide("PopPage_NeedMoreMoney", false);

    page->OnTapClose();
    page = Buy("C2");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->weaponCode, "C2");
    EXPECT_EQ(page->chunk, 10) << "the count chosen before stays";
    EXPECT_EQ(page->CostVal(), 4000);
}

TEST_F(WeaponPagesTest, ThePremiumTabListsTheOfferedPremiumsAndRefusesWhatCannotBePaid) {
    auto* tab = dynamic_cast<Weapon_Premium*>(PageMgr::ShowBasePage("Weapon_Premium"));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->PremiumList().Count(), 5);
    EXPECT_EQ(tab->OwnList().Count(), 0) << "no prototype modules held";
    EXPECT_FALSE(tab->HasOwnModules()) << "the strip says where modules come from";
    for (int i = 0; i < tab->PremiumList().Count(); ++i) {
        const auto item = tab->PremiumList().GetItem(i);
        EXPECT_GT(item->Id(), 0) << i;
        EXPECT_FALSE(item->HasTime()) << i;
        ASSERT_GT(item->PriceList().Count(), 0) << i;
        EXPECT_EQ(item->PriceList().GetItem(0)->ValColor(), Zarn::UIDataUtils::RED_TXT_COLOR) << "not held";
        item->Click();
        EXPECT_FALSE(PageMgr::IsPageActive("PopPage_BuyPremium")) << "nothing opens without the modules";
    }
}

TEST_F(WeaponPagesTest, TheMainPageAnnouncesAWeaponThatCameOtherwiseThanBought) {
    Weapons(R"({"M2": 20})");
    AddPage("MainPage", "ZarnGUI::MainPage");
    auto* main = dynamic_cast<MainPage*>(PageMgr::ShowBasePage("MainPage"));
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(MainPage::NewWeaponCode) << "what is owned at the start is not new";
    // A reply brings missiles and shells while a pop-up is open: once it closes, the missile is
    // the one announced (one bubble a check, under its entry).
    PageMgr::ShowPopPage("PopPage_NeedMoreMoney");
    Weapons(R"({"M2": 20, "M3": 5, "C2": 200})");
    Zarn::Messenger<>::Broadcast("MSG_MainPageWeapon");
    Frames(3);
    EXPECT_FALSE(MainPage::NewWeaponCode) << "the check waits for the pop-ups to go";
    PageMgr::Hide("PopPage_NeedMoreMoney", false);
    Frames(3);
    EXPECT_EQ(MainPage::NewWeaponCode, "M3");

    // The shells came with the missiles and are not announced later; a new cannon alone is.
    main->CheckNewWeapons();
    EXPECT_FALSE(MainPage::NewWeaponCode);
    Weapons(R"({"M2": 20, "M3": 5, "C2": 200, "C3": 100})");
    Frames(2);
    EXPECT_EQ(MainPage::NewWeaponCode, "C3");

    // A purchase's reply comes while its pop-up is open, and the purchase page remembers what was
    // bought before the pop-up goes: a bought weapon is not new.
    PageMgr::ShowPopPage("PopPage_NeedMoreMoney");
    Weapons(R"({"M2": 20, "M3": 5, "C2": 200, "C3": 100, "M4": 10})");
    main->RefreshOwnWeapons();
    PageMgr::Hide("PopPage_NeedMoreMoney", false);
    Frames(3);
    EXPECT_FALSE(MainPage::NewWeaponCode);
}

} // namespace
} // namespace ZarnGUI
