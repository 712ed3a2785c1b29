/*
 * Shows one technology position with the gain and costs of its next level, and carries out the
 * upgrade. Refresh reads the plane and position from the page's parameters, and RefreshPage fills
 * the properties and keeps the price that a later tap pays. A tap hands that price to the purchase
 * flow, whose action sends the request; the reply announces the result and sets _upgraded. Once
 * that flag is set and the position is full, the completion plays on the technology page, either
 * when this page has finished closing or straight from the reply if it is already hidden.
 */
#include "game/hangar/refit/pop_page_tech_upgrade.h"

#include "engine/base/formatter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/game_watchdog.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/refit/pop_page_tech_page.h"
#include "game/net/client.h"
#include "game/planes/attributes/tech_cfg_data.h"
#include "game/planes/attributes/tech_property_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using namespace Zarn;

void PopPage_TechUpgrade::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    if (engine::Transform* anim = GetTransform().Find("BackgroundNoTab/Panel/UpgradeAnim"))
        upgradeAnim = engine::Ref<UpgradeBurst>(anim->GetGameObject().GetComponent<UpgradeBurst>());
    _techIcon = engine::Ref<engine::Transform>(GetTransform().Find("BackgroundNoTab/Panel/TechIcon"));
}

void PopPage_TechUpgrade::OnProfileUpdated() {
    Refresh();
}

void PopPage_TechUpgrade::OnBringIn() {
    Refresh();
}

void PopPage_TechUpgrade::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_TechUpgrade::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    // The completion plays on the page with the tree, so it waits until this one has finished
    // closing. A page being destroyed plays nothing.
    if (!destroyed)
        PlayUpgradeAnimIfNeed();
}

void PopPage_TechUpgrade::Refresh() {
    engine::Value value;
    // Missing parameters become an empty code and position 0, which RefreshPage turns away,
    // leaving the shown values as they were.
    _planeName = Param.TryGetValue("curUpgradePlane", value) ? value.ToString() : std::string();
    _techPos = Param.ContainsKey("techPos") ? Param.TryGet<std::int32_t>("techPos") : 0;
    RefreshPage(_planeName, _techPos);
}

void PopPage_TechUpgrade::RefreshPage(const std::string& code, std::int32_t techPos) {
    // Positions count from 1, so 0 means that none was given.
    if (techPos < 1 || code.empty())
        return;
    const auto techs = CfgDataCollection::GetTechCfgData();
    std::int32_t level = ProfileMgr::TechProfile()->GetTechLevel(code, techPos);
    const std::int32_t max = techs->GetTechMaxLev(techPos);
    // The level whose experience, gain and price are shown. At level 3 of 5 the status pairs 3
    // with 5 and shown is 4; at 5 of 5, or for a stored level above the maximum, both level and
    // shown become 5. The full flag has to be set in this branch first, because the gain text and
    // the cost rows below read it through IsFull().
    std::int32_t shown = level + 1;
    if (level < max) {
        _privateIsFullProperty.SetValue(false);
    } else {
        level = max;
        shown = max;
        _privateUpgradeCompletedProperty.SetValue(LanguageManager::GetValue("UpgradeCompleted"));
        _privateIsFullProperty.SetValue(true);
    }
    _privateLevStatusProperty.SetValue(Zarn::NumberText::Ratio(level, max));
    _privateUpgradedExpProperty.SetValue(
        LanguageManager::GetValue("ExpValue", techs->GetTechExp(code, techPos, shown)));

    const PlaneNature nature = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneNature(code);
    const TechProperty& property = CfgDataCollection::GetTechPropertyCfgData()->GetTechProperty(nature, techPos);
    const TechEtc& etc = techs->GetTechEtc(nature, techPos);
    // The property value is a fraction, so 0.5 stands for a gain of 50%.
    const std::string gain = LocalizeUtils::GetTechPropertyType(property.TpType) + " +" +
                             engine::Format("{0}", property.GetPropertyValue(shown) * 100.0f) + "%";
    // Below the top the gain is the next level's, so it says which level gives it.
    _privateTechAttrProperty.SetValue(IsFull() ? gain : LanguageManager::GetValue("TechAtLevel", shown, gain));
    _privateTechIconProperty.SetValue(etc.TechIcon);

    // At the top there is no next level to price. The rows and _price then keep their earlier
    // contents, which OnTapUpgrade does not reach because it returns on IsFull() first.
    if (!IsFull()) {
        _price = techs->GetTechPrice(code, techPos, shown);
        int row = 0;
        if (_price) {
            for (const ResCost& cost : _price->costList) {
                auto item = UIBindingHelper::GetItem(row++, _privateCostList);
                item->SetIcon(UIDataUtils::GetCostSprite(cost.CostType, false));
                item->SetVal(cost.CostValue);
                // The picture of T1, the resource the technology page's chip bubble describes, is
                // drawn smaller than the others.
                const float scale = cost.CostType == "T1" ? 0.7f : 1.0f;
                item->SetScale(engine::Vector3(scale, scale, scale));
                item->SetMoneyEnough(ResHelper::IsResEnough(cost, false));
            }
        }
        // Drops rows left from a longer list: with three rows from before and two costs now, row
        // is 2 and the row at index 2 goes. Without a price row stays 0 and the list is emptied.
        while (_privateCostList.Count() > row)
            _privateCostList.Remove(_privateCostList.Count() - 1);
    }
    _privateTitleProperty.SetValue(LocalizeUtils::GetTechName(etc.TechName));
}

void PopPage_TechUpgrade::OnTapUpgrade() {
    if (IsFull()) {
        TipsMgr::Inst()->Create("TechLevelFull", engine::Color::White());
        return;
    }
    const std::vector<ResCost> costs = _price ? _price->costList : std::vector<ResCost>{};
    // When a resource is short the page hides before the purchase flow starts. The flow still
    // receives the costs, so the upgrade can finish while this page is hidden, which is why the
    // reply tests Shown.
    if (!ResHelper::IsResEnough(costs, false))
        PageMgr::Hide(PageName, true, true);
    if (UpgradeBurst* anim = upgradeAnim.Get())
        anim->Play(_techIcon.Get());
    // Copies, because a refresh can rewrite both members while the request is under way, and the
    // reply must speak of the position that was paid for.
    const std::string code = _planeName;
    const std::int32_t pos = _techPos;
    // The callbacks test this reference before touching the page, which may have been destroyed by
    // the time the reply comes.
    engine::Ref<PopPage_TechUpgrade> self(this);
    PurchaseWorkflow::Inst().StartPurchase(
        costs, PurchaseWorkflow::Action([self, code, pos] {
            // Read before the request is sent and carried into the reply, since the comparison
            // with the state afterwards is what shows that this very upgrade opened slot 0.
            const bool exclusiveWasActive = ProfileMgr::Get<PlaneCharacterProfile>()->IsSloatActive(code, 0);
            AsyncRPCExtensions::OnRequestSuccess(
                Client::BlockedRequest(TechProfile::UpgradeTechnology(code, pos)),
                [self, code, pos, exclusiveWasActive](const JsonRPCResult&) {
                    // The upgrade that opens the plane's own character announces it in place of the
                    // level-up check, and says the research is done once the announcement is closed.
                    if (!exclusiveWasActive && ProfileMgr::Get<PlaneCharacterProfile>()->IsSloatActive(code, 0) &&
                        self.Get() != nullptr) {
                        auto param = PageParam::Hash("PlaneCode", code, "TipOnClose", "TechUpgradeSuccess");
                        PageMgr::ShowPopPage("PopPage_PlaneCharUnlocked", param.get());
                    } else {
                        GameWatchdog::SeekEvent_PlayerUpgrade();
                        // A level of several: the tip names the level reached, not the whole research.
                        TipsMgr::Inst()->Create("TechLevelResearched", engine::Color::White(),
                                                {std::to_string(ProfileMgr::TechProfile()->GetTechLevel(code, pos))});
                    }
                    PopPage_TechUpgrade* page = self.Get();
                    if (page != nullptr) {
                        page->_upgraded = true;
                        // A page still shown plays the completion later, from OnFinishDismiss. A
                        // hidden one has that moment behind it, so the completion is started here,
                        // after the full flag has been worked out again from the new level,
                        // because PlayUpgradeAnimIfNeed relies on that flag.
                        if (!page->Shown) {
                            const auto techs = CfgDataCollection::GetTechCfgData();
                            page->_privateIsFullProperty.SetValue(ProfileMgr::TechProfile()->GetTechLevel(code, pos) >=
                                                                  techs->GetTechMaxLev(pos));
                            page->PlayUpgradeAnimIfNeed();
                        }
                    }
                    if (Zarn::HangarGuider::Exist()) {
                        Zarn::HangarGuider* guide = Zarn::HangarGuider::Inst();
                        // Just these two tutorial steps wait for an upgrade here; in another state
                        // the guide is left alone.
                        if (guide->CurStateIs(Zarn::TutorialStep::UpgradeTech_05) ||
                            guide->CurStateIs(Zarn::TutorialStep::UpgradeTech_07))
                            guide->CompleteCurrentState();
                    }
                    UnitsAudioHelper::PlayeUIClip("UpgradeTech");
                });
        }));
}

void PopPage_TechUpgrade::PlayUpgradeAnimIfNeed() {
    if (!_upgraded || !IsFull())
        return;
    if (auto* tree = dynamic_cast<PopPage_TechPage*>(PageMgr::GetExistedPage("PopPage_TechPage")); tree && tree->Shown)
        tree->OnTechUpgrade(_techPos);
    // Cleared even when the technology page is not shown, so a completion missed now is not played
    // at a later closing.
    _upgraded = false;
}

} // namespace ZarnGUI
