/*
 * Fills the list of spare pieces from the equipment profile and reports count, capacity and
 * selection to the laboratory page's model. Refresh is the centre: bringing the page in, a profile
 * update, a finished recycling and a cancelled selection all lead to it. The flag
 * recyclingBoxStatus decides what happens next: while it is set, Refresh does nothing and taps
 * gather ids in RecycleIdList; while it is clear, a tap opens the page for a single piece. Code
 * that leaves the selection mode must clear the flag before calling Refresh.
 */
#include "game/planes/equipment/lab/equipment_storage.h"

#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/lab/pop_page_equipment_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include <algorithm>
#include <memory>

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Gives null when the laboratory page does not exist or is of another type, so each caller checks
// the result. The pointer is borrowed from the page's StandardModel; it is looked up anew for each
// use and should not be kept.
PopPage_EquipmentPageModel* LabModel() {
    auto* lab = dynamic_cast<PopPage_EquipmentPage*>(PageMgr::GetExistedPage("PopPage_EquipmentPage"));
    return lab != nullptr ? lab->StandardModel.get() : nullptr;
}

// How many pieces are chosen for recycling, as a count of its own: beside the storage's fill, a
// fraction would read as places out of the storage.
std::string ChosenText(std::int32_t count) {
    return LanguageManager::GetValue("EquipChosen", NumberText::Count(count));
}

} // namespace

void Equipment_Storage::OnCreate() {
    // Subscribes to the user's profile, which is what brings OnProfileUpdated, and through it
    // Refresh, into play.
    FollowProfiles(FollowedProfiles::User);
}

void Equipment_Storage::OnProfileUpdated() {
    Refresh();
}

void Equipment_Storage::OnBringIn() {
    // Paired with the removal in OnDismiss, which has to name the same message and method. Without
    // that removal the page would go on reacting after it is dismissed.
    Messenger<>::AddListener("ReclaimEquipmentSuccess", {this, &Equipment_Storage::Refresh});
    if (PopPage_EquipmentPageModel* lab = LabModel())
        lab->SetRecyclingBoxStatus(false);
    // Must come before Refresh, which returns at once while the flag is set and would leave the
    // old list on show.
    recyclingBoxStatus = false;
    Refresh();
}

void Equipment_Storage::OnDismiss(bool destroyed) {
    Messenger<>::RemoveListener("ReclaimEquipmentSuccess", {this, &Equipment_Storage::Refresh});
    AbstractPage::OnDismiss(destroyed);
}

void Equipment_Storage::Refresh() {
    if (recyclingBoxStatus)
        return;
    // The choice starts empty again because every row below is marked as not selected; the two
    // must agree, or a tap would add or remove the wrong way round.
    RecycleIdList.clear();
    std::vector<EquipmentRecordIndexDetail> records;
    for (const std::string& id : ProfileMgr::EquipProfile()->SpareEquipList()) {
        auto detail = EquipmentRecordIndexDetail::DissectToDetail(id);
        // An id that cannot be split into its parts gets no row and is not counted in the fill
        // level either.
        if (detail.isValid)
            records.push_back(std::move(detail));
    }
    PopPage_EquipmentPageModel::ListCompare(records);
    int index = 0;
    for (const EquipmentRecordIndexDetail& record : records) {
        // Rows are taken by position and set up again rather than rebuilt. After the loop, index
        // equals the number of rows in use.
        auto item = UIBindingHelper::GetItem(index++, _privateOwnEquipItemList);
        item->SetUp(record.fullIdx, record);
        item->SetIsSelect(false);
    }
    // Rows left from a longer list are switched off. With 5 rows from before and 3 records now,
    // rows 3 and 4 are deactivated.
    for (int i = index; i < _privateOwnEquipItemList.Count(); ++i)
        _privateOwnEquipItemList.GetItem(i)->DeActive();
    _privateHasPiecesProperty.SetValue(!records.empty());
    const std::int32_t n = static_cast<std::int32_t>(records.size());
    PopPage_EquipmentPageModel* lab = LabModel();
    // The rows are already up to date here; only the figures shown by the laboratory page are
    // skipped when it is absent.
    if (lab == nullptr)
        return;
    const std::int32_t capacity = ProfileMgr::GameEtcProfile()->EquipRep();
    lab->SetShowBtnAdd(capacity < CfgDataCollection::GetMiscCfgData()->EquipRepMaxVolume());
    lab->SetRepositoryStatus(Zarn::NumberText::Ratio(n, capacity));
    // Uses >= so that a storage holding more than its capacity also counts as full: 50 of 50 and
    // 52 of 50 both do.
    lab->SetRepositoryFull(n >= capacity);
    lab->SetSelectCount(0);
    lab->SetSelectTip(ChosenText(0));
    lab->SetItemsCount(n);
}

void Equipment_Storage::OnTapCancel() {
    recyclingBoxStatus = false;
    Refresh();
}

void Equipment_Storage::OnTapRecycle() {
    // The ids are copied into a new shared list, so the pop-up gets its own snapshot and later
    // taps on rows do not alter it.
    auto ids = std::make_shared<engine::ValueList>();
    for (const std::string& id : RecycleIdList)
        ids->Add(engine::Value(id));
    auto param = PageParam::Hash("equipIdx", engine::Value(ids));
    PageMgr::ShowPopPage("PopPage_BatchRecycleEquip", param.get());
}

void Equipment_Storage::ItemClick(OwnEquipItem& item) {
    if (!recyclingBoxStatus) {
        auto param = PageParam::Hash("equipFullIdx", item.EquipIdx());
        PageMgr::ShowPopPage("PopPage_RecycleEquipPage", param.get());
        return;
    }
    if (item.IsSelect()) {
        const auto found = std::find(RecycleIdList.begin(), RecycleIdList.end(), item.EquipIdx());
        // The check is required: erasing at end() is undefined behaviour.
        if (found != RecycleIdList.end())
            RecycleIdList.erase(found);
    } else {
        RecycleIdList.push_back(item.EquipIdx());
    }
    // Flipped only after the list was changed, because the branch above relies on the state before
    // the tap.
    item.SetIsSelect(!item.IsSelect());
    if (PopPage_EquipmentPageModel* lab = LabModel()) {
        const auto size = static_cast<std::int32_t>(RecycleIdList.size());
        lab->SetSelectCount(size);
        lab->SetSelectTip(ChosenText(size));
    }
}

} // namespace ZarnGUI
