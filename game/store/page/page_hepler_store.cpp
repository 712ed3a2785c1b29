// The jump into the store, kept with the store.
#include "engine/scene/game_object.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/store/discount/store_discount.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <array>
#include <utility>

namespace ZarnGUI {
namespace {

/// "Index" (the tab) and "To" (its section) by store type; (0, 0) opens the store as it likes.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kSections{{
    {0, 0}, // None
    {1, 1}, // Diamond
    {1, 2}, // Gold
    {2, 2}, // PushPlane
    {2, 1}, // SeasonManual
    {2, 3}, // V28NewbieGift
    {2, 4}, // NewbieEquipGift
    {2, 5}, // EquipGift
}};

} // namespace

void PageHepler::ToStore(StoreType type) {
    const auto [index, to] = kSections[static_cast<std::size_t>(type)];
    if (index == 0 || !Zarn::GameFuncMgr::IsShopOpened()) {
        PageMgr::ShowBasePage("PopPage_Store");
        return;
    }
    if (index == 1) {
        auto* discount = dynamic_cast<Store_Discount*>(PageMgr::GetExistedPage("Store_Discount"));
        if (discount != nullptr && discount->GetGameObject().IsActiveInHierarchy() &&
            PageMgr::GetExistedPage("PopPage_Store") != nullptr &&
            PageMgr::GetExistedPage("PopPage_Store")->GetGameObject().IsActiveInHierarchy()) {
            discount->ScrollInternal(to);
            return;
        }
    }
    auto param = PageParam::Hash("Index", index, "To", to);
    PageMgr::ShowBasePage("PopPage_Store", param.get());
}

} // namespace ZarnGUI
