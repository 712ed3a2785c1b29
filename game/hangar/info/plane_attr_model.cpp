/*
 * Answers a tap on a row with a bubble whose title and text are looked up from the row's type, not
 * taken from the label shown.
 */
#include "game/hangar/info/plane_attr_model.h"

#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void PlaneAttrModel::OnTapItem() {
    if (type == Zarn::PlaneAttrType::None)
        return;
    auto param = PageParam::Hash("title", Zarn::LocalizeUtils::GetPlaneAttrName(type), "msg",
                                 Zarn::LocalizeUtils::GetPlaneAttrDes(type));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Vertical, param.get());
}

} // namespace ZarnGUI
