/*
 * Explains a tapped module in a bubble, built from the localized name and description of its
 * `costType`.
 */
#include "game/hangar/weapons/premium_cost_model.h"

#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void PremiumCostModel::Click() {
    Zarn::ItemContext::Click();
    // Without a module type there is no text to look up, so the tap ends with the base handling.
    if (costType.empty())
        return;
    auto param = PageParam::Hash("title", Zarn::LocalizeUtils::GetPrototypeModuleName(costType), "msg",
                                 Zarn::LocalizeUtils::GetPrototypeModuleDesc(costType));
    BubbleManager::Inst()->Show("PrototypeBubble", BubbleDirection::Bottom, param.get());
}

} // namespace ZarnGUI
