/*
 * Runs the laboratory page: it picks a tab, tells the surrounding refit page and any listeners
 * about it, and keeps the strip of raw materials up to date. Tab changes meet in ClickButton,
 * whether they come from a tap or from TapPage when the page is brought in or refreshed. The
 * recycling buttons live in this model but pass their work to the storage page, which is looked up
 * by name. The recycling listener is added in OnBringIn and removed in OnDismiss, so the two must
 * stay paired.
 */
#include "game/planes/equipment/lab/pop_page_equipment_page.h"

#include "engine/ui/canvas_group.h"
#include "game/chests/chest_workflows.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/refit/pop_page_alteration.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_attr_cfg_data.h"
#include "game/planes/equipment/lab/equipment_storage.h"
#include "game/planes/equipment/raw_mat_profile.h"
#include "game/tutorial/tutorial_profile.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Must match the place of "Equipment_Install" in TapPageName.
constexpr std::int32_t kInstallTab = 2;

// Gives null when the page has no parent or a parent of another type, so callers can skip the
// refit page's part.
PopPage_AlterationModel* AlterationModel(AbstractPage* page) {
    auto* refit = page != nullptr ? dynamic_cast<PopPage_Alteration*>(page->ParentPage.Get()) : nullptr;
    return refit != nullptr ? refit->StandardModel.get() : nullptr;
}

} // namespace

PopPage_EquipmentPageModel::PopPage_EquipmentPageModel(AbstractPage* page) : PopPageModel3(page) {
    curPage = dynamic_cast<PopPage_EquipmentPage*>(page);
}

void PopPage_EquipmentPageModel::SetCaptions(const std::string& create, const std::string& install,
                                             const std::string& storage) {
    _privateButton1TextProperty.SetValue(create);
    _privateButton2TextProperty.SetValue(install);
    _privateButton3TextProperty.SetValue(storage);
}

void PopPage_EquipmentPageModel::ClickButton(engine::ValueList args) {
    if (args.Empty())
        return;
    const std::int32_t index = args[0].ToInt32();
    // Slot 0 of TapPageName is an empty placeholder, so 1 to 3 are accepted while 0 and 4 are
    // ignored.
    if (index < 1 || index >= static_cast<std::int32_t>(TapPageName.size()))
        return;
    // Stored before the parts are refreshed below, because RefreshOwnParts reads the index to
    // decide on their colours.
    _privateIndexProperty.SetValue(index);
    Messenger<bool>::Broadcast("MSG_InEquipInstallPage", index == kInstallTab);
    if (PopPage_AlterationModel* refit = AlterationModel(Page.Get()))
        refit->ControlCameraClose(index);
    if (curPage != nullptr)
        curPage->RefreshOwnParts();
    if (AbstractPage* page = Page.Get())
        page->ShowTabPage(TapPageName[static_cast<std::size_t>(index)], nullptr);
}

// Looked up afresh on each call rather than kept, and null while no such page exists; callers
// check for that.
Equipment_Storage* PopPage_EquipmentPageModel::Storage() {
    return dynamic_cast<Equipment_Storage*>(PageMgr::GetExistedPage("Equipment_Storage"));
}

void PopPage_EquipmentPageModel::OnTapBatchRecycling() {
    // With nothing stored the player gets a tip and the recycling box stays as it was.
    if (ItemsCount() < 1) {
        TipsMgr::Inst()->Create("NoEquipmentInStorage", engine::Color::White());
        return;
    }
    SetRecyclingBoxStatus(true);
    if (Equipment_Storage* storage = Storage())
        storage->OnTapBatchRecycling();
}

void PopPage_EquipmentPageModel::OnTapCancel() {
    SetRecyclingBoxStatus(false);
    if (Equipment_Storage* storage = Storage())
        storage->OnTapCancel();
}

void PopPage_EquipmentPageModel::OnTapRecycle() {
    // At least one piece must be selected before the storage page is asked to recycle.
    if (SelectCount() < 1) {
        TipsMgr::Inst()->Create("RecycleEquipmentTip", engine::Color::White());
        return;
    }
    if (Equipment_Storage* storage = Storage())
        storage->OnTapRecycle();
}

void PopPage_EquipmentPageModel::OnTapAdd() {
    PageMgr::ShowPopPage("PopPage_AddEquipRep");
}

// A kind not listed here weighs 0 and so sorts ahead of engines.
std::int32_t PopPage_EquipmentPageModel::GetEquipmentSortWeight(EquipmentType type) {
    switch (type) {
    case EquipmentType::engine:
        return 1;
    case EquipmentType::armor:
        return 2;
    case EquipmentType::radar:
        return 3;
    case EquipmentType::crane:
        return 4;
    default:
        return 0;
    }
}

// Each key counts only when the ones before it tie: a level 1 engine comes before a level 3 armor
// because 1 < 2 in weight, while of two engines the level 3 one comes first. The attribute value,
// which needs a table lookup, is fetched last.
void PopPage_EquipmentPageModel::ListCompare(std::vector<EquipmentRecordIndexDetail>& list) {
    const auto attr = CfgDataCollection::GetEquipmentAttrCfgData();
    const auto value = [&attr](const EquipmentRecordIndexDetail& piece) {
        return attr->GetEquipmentAttrValue(piece.code, piece.level, piece.idxInLevel, piece.effectIdx);
    };
    std::sort(list.begin(), list.end(),
              [&value](const EquipmentRecordIndexDetail& x, const EquipmentRecordIndexDetail& y) {
                  const std::int32_t wx = GetEquipmentSortWeight(x.equipType);
                  const std::int32_t wy = GetEquipmentSortWeight(y.equipType);
                  if (wx != wy)
                      return wx < wy;
                  if (x.level != y.level)
                      return x.level > y.level;
                  if (x.effectIdx != y.effectIdx)
                      return x.effectIdx < y.effectIdx;
                  const float vx = value(x);
                  const float vy = value(y);
                  return std::fabs(vx - vy) >= std::numeric_limits<float>::epsilon() && vx > vy;
              });
}

void PopPage_EquipmentPage::OnCreate() {
    // Needed for OnProfileUpdated to keep the material counts current as the user's profile
    // changes.
    FollowProfiles(FollowedProfiles::User);
    // Starts hidden; OnBringIn reveals it after the tab has been chosen.
    reveal.Hide(content.Get());
    if (PopPage_EquipmentPageModel* model = StandardModel.get()) {
        model->SetTitle(LanguageManager::GetValue("Lab"));
        model->SetCaptions(LanguageManager::GetValue("Create"), LanguageManager::GetValue("Install"),
                           LanguageManager::GetValue("Repository"));
    }
}

void PopPage_EquipmentPage::OnProfileUpdated() {
    RefreshOwnParts();
}

void PopPage_EquipmentPage::OnBringIn() {
    // The laboratory is the refit page's third tab, so its button is set to match even when the
    // page was opened another way.
    if (PopPage_AlterationModel* refit = AlterationModel(this))
        refit->CorrectSubPageBtnState(3);
    TapPage();
    RefreshAct();
    Messenger<>::AddListener("ReclaimEquipmentSuccess", {this, &PopPage_EquipmentPage::RefreshAct});
    reveal.BringIn(*this, content.Get());
    // A player who reaches the laboratory's lesson with a full storage could not finish it:
    // it is skipped, with the parts it would have given, and the reward page says so.
    const auto tutorial = ProfileMgr::Get<TutorialProfile>();
    // Both must hold: the lesson is still open and the storage is full. A player with room left
    // takes the lesson as usual.
    if (!tutorial->IsComplete(TutorialStage::Laboratory) && ProfileMgr::EquipProfile()->IsStorageFull(0)) {
        tutorial->SkipTutorialStage({TutorialStage::Laboratory});
        ChestWorkflows::Workflow_ShowRewardBalance({{"LJ", kLaboratoryLessonPart, kLaboratoryLessonPartCount}}, {});
    }
}

void PopPage_EquipmentPage::OnDismiss(bool destroyed) {
    Messenger<>::RemoveListener("ReclaimEquipmentSuccess", {this, &PopPage_EquipmentPage::RefreshAct});
    // Sent whichever tab was up, so listeners do not go on believing the installation tab is open.
    Messenger<bool>::Broadcast("MSG_InEquipInstallPage", false);
    reveal.Dismiss(content.Get());
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_EquipmentPage::OnRefresh() {
    // Before the bring-in has finished, choosing the tab is left to OnBringIn.
    if (IsFinishedBringIn())
        TapPage();
}

// An "Index" parameter wins. Without one, a page being returned to keeps its tab, so 3 stays 3,
// while a fresh showing or an index still at 0 goes to tab 1.
void PopPage_EquipmentPage::TapPage() {
    PopPage_EquipmentPageModel* model = StandardModel.get();
    if (model == nullptr)
        return;
    if (Param.ContainsKey("Index"))
        model->SetIndex(Param.TryPopGet<std::int32_t>("Index", 1));
    else if (!IsReturning || model->Index() == 0)
        model->SetIndex(1);
    // Goes through ClickButton even when the index has not changed, so the camera, the listeners
    // and the tab page are brought in line again.
    model->ClickButton(engine::ValueList{engine::Value(model->Index())});
}

// Also the listener for a finished recycling, which is why it closes the recycling box before
// counting the materials again.
void PopPage_EquipmentPage::RefreshAct() {
    if (StandardModel)
        StandardModel->SetRecyclingBoxStatus(false);
    RefreshOwnParts();
}

void PopPage_EquipmentPage::RefreshOwnParts() {
    PopPage_EquipmentPageModel* model = StandardModel.get();
    if (model == nullptr)
        return;
    const auto mats = ProfileMgr::RawMatProfile();
    // An item's place in the list follows the order of allParts, so reordering that array reorders
    // the strip.
    int index = 0;
    for (const char* id : allParts) {
        auto item = UIBindingHelper::GetItem(index++, model->PartsItemList());
        item->SetUp(id, mats->GetRawMatNum(id));
        // Colours show on the installation tab only, hence the refresh at each tab change.
        item->SetColorVisible(model->Index() == kInstallTab);
    }
}

} // namespace ZarnGUI
