/*
 * Holds a seat's picture together with its group id, so that a tap can pass the id as "groupId" to
 * the group detail page it opens.
 */
#include "game/world/territory/battle/pages/image_item.h"

#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/territory/battle/pages/pop_page_tb_group_detail.h"

namespace ZarnGUI {

void ImageItem::SetUp(std::string image, std::string groupId) {
    _privateImageProperty.SetValue(std::move(image));
    _groupId = std::move(groupId);
}

void ImageItem::OnTapImage() {
    PageParam param;
    param.Set("groupId", engine::Value(_groupId));
    PageMgr::ShowPopPage(PopPage_TBGroupDetail::kPageName, &param);
}

} // namespace ZarnGUI
