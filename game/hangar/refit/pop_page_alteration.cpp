/*
 * Connects the refit page's life cycle to its model: creation prepares the currencies and tab
 * labels, each bring-in picks a tab, and profile updates refresh the currency values.
 */
#include "game/hangar/refit/pop_page_alteration.h"

#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/hangar/carousel/han.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

using namespace Zarn;

void PopPage_Alteration::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    if (StandardModel)
        StandardModel->Init();
}

void PopPage_Alteration::OnProfileUpdated() {
    RefreshEconomy();
}

void PopPage_Alteration::OnBringIn() {
    PopPage_AlterationModel* model = StandardModel.get();
    if (model == nullptr)
        return;
    UnitsAudioHelper::SetGarageEnvVolumeScale(0.5f);
    RefreshEconomy();
    std::int32_t tab = model->Index();
    // An index of 0 means no tab has been chosen yet, so even a returning page then falls back to
    // the parameter. Returning with index 2 keeps tab 2.
    if (!IsReturning || tab == 0)
        tab = Param.TryPopGet<std::int32_t>("Index", 1);
    if (tab == 1) {
        model->ShowBackdrop(false);
    } else if (Han::Exist()) {
        Han::Inst()->Active3DCamera(false);
    }
    // Runs after the camera setup above and makes the final choice of backdrop for a valid tab.
    model->SetPageIndex(tab);
    model->SetTitle(LanguageManager::GetValue("Refit"));
}

void PopPage_Alteration::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_Alteration::RefreshEconomy() {
    if (StandardModel)
        StandardModel->RefreshEconomy();
}

} // namespace ZarnGUI
