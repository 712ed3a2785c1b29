/*
 * Answers a tap on a premium with either the purchase page or a tip, depending on whether the
 * whole price is covered.
 */
#include "game/hangar/weapons/premium_model.h"

#include "engine/base/value.h"
#include "game/planes/progression/premium.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void PremiumModel::Click() {
    if (Id() <= 0 || !data)
        return;
    if (!Zarn::ResHelper::IsResEnough(data->Price, false)) {
        TipsMgr::Inst()->Create("PMNotEnough", Zarn::UIDataUtils::RED_TXT_COLOR);
        return;
    }
    // PopPage_BuyPremium accepts "data" only as a number, so the id is passed as a plain integer.
    auto param = PageParam::Hash("data", engine::Value(static_cast<std::int32_t>(data->Id)));
    PageMgr::ShowPopPage("PopPage_BuyPremium", param.get());
}

} // namespace ZarnGUI
