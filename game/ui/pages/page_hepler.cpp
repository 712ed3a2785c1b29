/*
 * Turns requests from other features into page calls: arguments are packed into a PageParam and
 * handed to PageMgr or BubbleManager, while plain questions and notices go to DialogPage. Each
 * PageParam is a local or a temporary, so the pointer passed along is good only until the call
 * returns. A second group tells whether the main page is free, by asking PageMgr and PageCaches
 * which pages are active. The functions here store nothing but one constant list of page names, so
 * each query reflects the pages as they are at that moment.
 */
#include "game/ui/pages/page_hepler.h"

#include "engine/base/log.h"
#include "engine/reflect/convert.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/core/utils/utils.h"
#include "game/data/profiles/misc_res_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_caches.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

namespace ZarnGUI {

// ToStore is in game/store/page/page_hepler_store.cpp.
// ToActivity is in game/activities/centre/main_page_activity.cpp.
// PilotAcademyJumpTo is in game/missions/academy/page_hepler_academy.cpp.
// ReturnTaskJumpTo is in game/activities/return/return_items.cpp.
// ShowMyTeam is in game/teams/info/page_hepler_team.cpp.
// The chest work-flows, ShowNewPlane and IsInOpenChestPageProcess are Zarn::ChestWorkflows
// (game/chests/chest_workflows.h).
// SwitchAwayFromCustomService is in game/social/profile/page_hepler_profile.cpp.
// CallFriendBubble is ZarnGUI::FriendTexts::CallFriendBubble (game/social/friends/friend_texts.h).
// CallDrGhostRankBubble is in game/missions/battle/drghost/page_hepler_dr_ghost.cpp.
// Init and RefreshVal of the currency lists are templates of page_hepler.h.

namespace {

constexpr const char* kQualityPage = "AutoSwitchQualityPage";

} // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. A name added here changes the result of both IsMainPageBeCover and
// IsMainPageActiveAndNoBeCover.
const std::vector<std::string>& PageHepler::PageCanOverlayMainPage() {
    static const std::vector<std::string> pages{"SocialPage",           "PopPage_Alteration", "PopPage_Store",
                                                "CloseUpPage",          "Main_Weapon",        "PopPage_Versus",
                                                "PopPage_ChestBalance", "PopPage_ChestOpen"};
    return pages;
}

// The three enums travel as std::int32_t, so the page must read them back with that type and cast
// them itself.
void PageHepler::ChoosePlane(Zarn::GameMode mode, Zarn::ActMode actMode, Zarn::PlaneCategory category,
                             const std::string& plane, engine::Delegate<void(std::string)> callback) {
    PageParam param;
    param.Set("mode", static_cast<std::int32_t>(mode));
    param.Set("actMode", static_cast<std::int32_t>(actMode));
    param.Set("cat", static_cast<std::int32_t>(category));
    param.Set("plane", plane);
    // An unset callback is stored as an empty value, which PageParam::ContainsKey reports as
    // absent. The page can therefore test for the key instead of calling an empty delegate.
    param.Set("callback", callback.IsSet() ? engine::ToValue(callback) : engine::Value());
    PageMgr::ShowPopPage("PopPage_ChoosePlane", &param);
}

void PageHepler::ToLabPage(const std::optional<std::string>& consumeType) {
    HideMapPage();
    if (!consumeType) {
        PageMgr::ShowBasePage("PopPage_Alteration");
        return;
    }
    PageParam param;
    // "CLJ" gives 3, "CLT" gives 2 and everything else 1. An empty string is still a given type
    // and yields 1; only a missing optional takes the branch above, which sends no Index at all.
    param.Set("Index", *consumeType == "CLJ" ? 3 : *consumeType == "CLT" ? 2 : 1);
    PageMgr::ShowBasePage("PopPage_Alteration", &param);
}

void PageHepler::ShowInfoPage(const engine::ValueList& dataArr) {
    PageParam param;
    // The list is copied into shared storage, so the page may hold it after the caller's own list
    // is gone.
    param.Set("dataArr", std::make_shared<engine::ValueList>(dataArr));
    PageMgr::ShowPopPage("PopPage_Info", &param);
}

void PageHepler::ShowInfoPageWithTitle(const std::string& title, const engine::ValueList& dataArr) {
    PageParam param;
    param.Set("title", title);
    param.Set("dataArr", std::make_shared<engine::ValueList>(dataArr));
    PageMgr::ShowPopPage("PopPage_Info", &param);
}

// The order matters: ShowPopPage makes the result page the last sibling, and only then is the
// quality page moved behind it in the sibling order, which draws it in front. The quality page is
// looked up, not created. The result is null when the page could not be shown.
AbstractPage* PageHepler::ShowGameOverPage(const std::string& pageName) {
    AbstractPage* page = PageMgr::ShowPopPage(pageName);
    if (AbstractPage* quality = PageMgr::GetExistedPage(kQualityPage))
        quality->GetTransform().SetAsLastSibling();
    return page;
}

void PageHepler::ShowMaintainQuitPage() {
    DialogPage::Show("Tip", "QuitGameNotice", "", "QuitGame", DialogPage::Handler([] { Zarn::Utils::QuitGame(); }),
                     false, false);
}

// A refusal opens a dialog as a side effect, so call this when a battle is about to start, not to
// poll a button's state.
bool PageHepler::CheckReputation() {
    if (Zarn::ProfileMgr::ReputationProfile()->CanBattle())
        return true;
    DialogPage::Show("CannotFight", "ReputationMsg2", "", "Ok", {}, true, true);
    return false;
}

void PageHepler::ShowThemePlaneBubble(const std::string& planeCode) {
    // The temporary that Hash returns lives to the end of this statement, so the raw pointer is
    // valid throughout Show but not after it.
    BubbleManager::Inst()->Show("ThemePlaneBubble", BubbleDirection::Auto,
                                PageParam::Hash("planeCode", planeCode).get());
}

bool PageHepler::IsMainPageBeCover() {
    const auto& pages = PageCanOverlayMainPage();
    // Stops at the first active name. Activity is judged in the hierarchy, so a cached but hidden
    // page does not cover the main page.
    return std::any_of(pages.begin(), pages.end(), [](const std::string& name) { return PageMgr::IsPageActive(name); });
}

// Three conditions must hold: the main page is active, no page of the overlay list is, and no pop
// page outside exceptPages is on. The overlay list is checked first, so naming "SocialPage" in
// exceptPages does not help while that page is up. Without a page cache the last condition counts
// as met.
bool PageHepler::IsMainPageActiveAndNoBeCover(const std::vector<std::string>& exceptPages) {
    if (!PageMgr::IsPageActive("MainPage") || IsMainPageBeCover())
        return false;
    return !PageCaches::Exist() || !PageCaches::Inst()->AnyPopPageOn(exceptPages);
}

engine::Vector2 PageHepler::CalcNewAnchorPos(engine::Vector2 rectSize, engine::Vector2 newPivot,
                                             engine::Vector2 oldPivot, engine::Vector2 oldAnchorPos) {
    return BubbleManager::CalcNewAnchorPos(rectSize, newPivot, oldPivot, oldAnchorPos);
}

// Goes from world to screen to local point, and both steps must use the same camera or the results
// would not match. A miss cannot be told from a real hit at the rectangle's (0, 0).
engine::Vector2 PageHepler::GetUIAnchorPositionByWorldPosition(engine::Vector3 worldPos,
                                                               const engine::RectTransform& referenceRect) {
    const engine::Camera* camera = PageMgr::UICam.Get();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, worldPos);
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(referenceRect, screen, camera)
        .value_or(engine::Vector2{0.0f, 0.0f});
}

// The two flags act as separate bits, so the four results are distinct: VIP alone is 1, the
// privilege alone is 2, both together are 3.
std::int32_t PageHepler::GetAliasType(bool isVip, bool hasPrivilege) {
    return (isVip ? 1 : 0) + (hasPrivilege ? 2 : 0);
}

} // namespace ZarnGUI
