/*
 * Drives the refit page's tabs and keeps the backdrop, the hangar's 3D camera and the currency row
 * in step with the chosen one. Tab buttons and the page's bring-in both go through the same index
 * setter, which opens the tab page. The carousel and the close-up camera are used only while they
 * exist.
 */
#include "game/hangar/refit/pop_page_alteration_model.h"

#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/data/local/temp_data.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/hangar/carousel/han.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

void Active3DCamera(bool active) {
    if (Han::Exist())
        Han::Inst()->Active3DCamera(active);
}

void PlayCloseUp(bool forward) {
    if (CameraCloseUp::Exist())
        CameraCloseUp::Inst()->Play(forward);
}

} // namespace

PopPage_AlterationModel::PopPage_AlterationModel(AbstractPage* page) : PopPageModel3(page) {}

void PopPage_AlterationModel::Init() {
    // The guard keeps a repeated Init from adding the currencies twice. SetPageIndex relies on
    // "T1" being the first entry.
    if (_privateEconomyList.Count() == 0) {
        for (const char* id : {"T1", "gold", "diamond"}) {
            auto item = std::make_shared<EconomyModel>();
            item->Init(id);
            _privateEconomyList.Add(item);
        }
    }
    _privateButton1TextProperty.SetValue(LanguageManager::GetValue("UpgradeTech"));
    _privateButton2TextProperty.SetValue(LanguageManager::GetValue("Blueprint"));
    _privateButton3TextProperty.SetValue(LanguageManager::GetValue("Lab"));
}

// Empty when there is no carousel or it has no current plane.
std::string PopPage_AlterationModel::selectedPlane() const {
    if (!Han::Exist())
        return {};
    return Han::Inst()->CurrentPlaneCode().value_or(std::string());
}

void PopPage_AlterationModel::ClickButton(engine::ValueList args) {
    if (args.Empty())
        return;
    SetPageIndex(args[0].ToInt32());
    UnitsAudioHelper::PlayeUIClip("BtnClip01");
}

void PopPage_AlterationModel::OnTapClose() {
    Messenger<bool>::Broadcast("MSG_InTechPage", false);
    PlayCloseUp(false);
    PageMgr::ReturnPage();
}

// Backdrop and live plane exclude each other. The property is written only on a change, but the
// camera and close-up calls are made every time.
void PopPage_AlterationModel::ShowBackdrop(bool backdrop) {
    if (RawImageVisible() != backdrop)
        _privateRawImageVisibleProperty.SetValue(backdrop);
    Active3DCamera(!backdrop);
    PlayCloseUp(!backdrop);
}

void PopPage_AlterationModel::SetPageIndex(std::int32_t pageIndex) {
    // Only the three tabs exist; anything else would read past the lists.
    if (pageIndex < 1 || pageIndex >= static_cast<std::int32_t>(TapPageName.size()))
        return;
    _privateIndexProperty.SetValue(pageIndex);
    Messenger<bool>::Broadcast("MSG_InTechPage", Index() == 1);
    _privateBKGProperty.SetValue(BKGName[Index()]);
    // The first currency shows on tab 1 alone; the others keep their visibility.
    if (_privateEconomyList.Count() > 0)
        _privateEconomyList.GetItem(0)->SetVisible(pageIndex == 1);

    // The index is already 3 here, so the laboratory stays the chosen tab while the lock page
    // stands in for its content. This path leaves the stored plane untouched.
    if (Index() == 3 && !GameFuncMgr::IsLabOpened()) {
        auto param = PageParam::Hash("Func", std::string("Lab"));
        if (Page)
            Page->ShowTabPage("LockPage", param.get());
        ShowBackdrop(true);
        return;
    }
    // The blueprint tab lays its own picture over the backdrop; the others show the live plane.
    ShowBackdrop(pageIndex == 2);
    // Stored before the tab page is shown, so the entry is already current when that page opens.
    TempData::Inst()->Put("CurrentPlane", engine::Value(selectedPlane()));
    if (Page)
        Page->ShowTabPage(TapPageName[Index()], nullptr);
}

// Sub-tab 2 reveals the live plane; any other value covers it with the backdrop.
void PopPage_AlterationModel::ControlCameraClose(std::int32_t subIndex) {
    ShowBackdrop(subIndex != 2);
}

// Moves only the chosen index and its background: no tab page opens, no message goes out and the
// camera stays as it is. Unlike SetPageIndex it accepts 0.
void PopPage_AlterationModel::CorrectSubPageBtnState(std::int32_t rightIndex) {
    if (rightIndex == Index() || rightIndex < 0 || rightIndex >= static_cast<std::int32_t>(BKGName.size()))
        return;
    _privateIndexProperty.SetValue(rightIndex);
    _privateBKGProperty.SetValue(BKGName[rightIndex]);
}

void PopPage_AlterationModel::RefreshEconomy() {
    for (int i = 0; i < _privateEconomyList.Count(); ++i)
        _privateEconomyList.GetItem(i)->RefreshVal();
}

} // namespace ZarnGUI
