/*
 * Turns research progress into a value and a label, and answers taps on the technology page with
 * explanatory bubbles. The progress and chip bubbles are built here from localized texts and an
 * offset, while the theme bubble goes through PageHepler with the plane the hangar carousel is on.
 */
#include "game/hangar/refit/pop_page_tech_page_model.h"

#include "engine/math/vector.h"
#include "game/hangar/carousel/han.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"

#include <cmath>

namespace ZarnGUI {

using namespace Zarn;

PopPage_TechPageModel::PopPage_TechPageModel(AbstractPage* page) : AbstractModel(page) {}

// Expects a fraction where 1 is complete and does not clamp it. The label rounds to the nearest
// whole percent: 0.456 gives 45.6, shown as 46%, while the progress property keeps 0.456.
void PopPage_TechPageModel::SetProgress(float value) {
    _privateProgressProperty.SetValue(value);
    _privateProgressLabelProperty.SetValue(std::to_string(static_cast<int>(std::lround(value * 100.0f))) + "%");
}

void PopPage_TechPageModel::OnTapProgress() {
    auto param = PageParam::Hash("title", LanguageManager::GetValue("TechUpgradeProgress"), "msg",
                                 LanguageManager::GetValue("TechUpgradeProgressTip"), "posOffset",
                                 engine::Vector2{0.0f, -20.0f});
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

void PopPage_TechPageModel::OnTapChip() {
    auto param = PageParam::Hash("title", LocalizeUtils::GetCostTypeName("T1"), "msg",
                                 LocalizeUtils::GetCostTypeDesc("T1"), "posOffset", engine::Vector2{0.0f, -77.0f});
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

void PopPage_TechPageModel::OnTapTheme() {
    // Without a carousel the tap does nothing; a carousel with no current plane passes on an empty
    // code.
    if (Zarn::Han::Exist())
        PageHepler::ShowThemePlaneBubble(Zarn::Han::Inst()->CurrentPlaneCode().value_or(""));
}

} // namespace ZarnGUI
