/*
 * Opens the chest pages and shows what surrounds them: the chest bubble, the reward summary and
 * the new plane tip. The opening workflows come down to Workflow_OpenChestReward, which hands the
 * page a chest id and two actions, so the request to the server travels as the open action. The
 * class holds no state; what a page or action needs is passed in a PageParam or captured by value.
 */
#include "game/chests/chest_workflows.h"

#include "game/chests/battle_chest_profile.h"
#include "game/chests/pages/pop_page_chest_open.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/hangar/carousel/han.h"
#include "game/season/medal_profile.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/map/particle_unit.h"

#include "engine/reflect/convert.h"

#include <algorithm>
#include <array>
#include <memory>

namespace Zarn {

void ChestWorkflows::Workflow_OpenChestReward(std::int32_t chestId, Action openAction, Action closeAction) {
    if (chestId <= 0) {
        // An empty delegate is allowed here, so it is tested before the call.
        if (openAction)
            openAction();
        return;
    }
    ZarnGUI::PageParam param;
    // These keys are the contract with the page: "onShow" carries the open action and "handle" the
    // close action.
    param.Set("chestId", engine::Value(chestId));
    param.Set("onShow", ZarnGUI::PopPage_ChestOpen::ActionValue(openAction));
    param.Set("handle", ZarnGUI::PopPage_ChestOpen::ActionValue(closeAction));
    ZarnGUI::PageMgr::ShowTipPage("PopPage_ChestOpen", &param);
}

void ChestWorkflows::Workflow_ShowRewardBalance(const RewardList& content, Action closeAction) {
    ZarnGUI::PageParam param;
    // The page gets its own shared copy of the list, so the caller's list may change or go away
    // while the summary is up.
    param.Set("rewardContent", engine::ToValue(std::make_shared<RewardList>(content)));
    param.Set("handle", ZarnGUI::PopPage_ChestOpen::ActionValue(closeAction));
    ZarnGUI::PageMgr::ShowTipPage("PopPage_ChestBalance", &param);
}

void ChestWorkflows::Workflow_OpenBattleChest(const std::string& slotId, bool useKey) {
    const auto chest = ProfileMgr::Get<BattleChestProfile>()->GetBattleChest(slotId);
    // A slot without a chest opens no page and sends no request.
    if (chest == nullptr)
        return;
    // The slot id is captured by value because the action runs later, when the caller's string may
    // be gone. No close action is needed, so an empty one is passed.
    Workflow_OpenChestReward(chest->chestId, [slotId, useKey] { BattleChestProfile::OpenChest(slotId, useKey); }, {});
}

std::int32_t ChestWorkflows::BubbleLeagueLevel(std::int32_t leagueLevel) {
    // With -1, a rank of 0 gives 1 and a rank of 5 gives 5. Other values pass through unchanged,
    // without the lower limit of 1.
    return leagueLevel == -1 ? std::max(1, ProfileMgr::Get<MedalProfile>()->GetMilitaryRank()) : leagueLevel;
}

void ChestWorkflows::CallChestBubble(std::int32_t chestId, std::int32_t leagueLevel,
                                     ZarnGUI::BubbleDirection direction) {
    auto param = ZarnGUI::PageParam::Hash("ChestId", chestId, "LeagueLevel", BubbleLeagueLevel(leagueLevel));
    // Show gets a plain pointer; the local param owns the object and keeps it alive for the length
    // of the call.
    ZarnGUI::BubbleManager::Inst()->Show("ChestBubble", direction, param.get());
}

void ChestWorkflows::ShowNewPlane(const std::string& planeCode) {
    // Tested before Inst is used; without the hangar the tip is left out as well as the turn to
    // the plane.
    if (!Han::Exist())
        return;
    Han::Inst()->FocusPlane(planeCode);
    // The hangar's effect for a new plane, where the hangar has one.
    ParticleUnit::Play("NewPlane", nullptr);
    ZarnGUI::TipsMgr::Inst()->Create("GetNewPlaneTip", engine::Color::White(),
                                     {LocalizeUtils::GetPlaneName(planeCode)});
}

bool ChestWorkflows::IsInOpenChestPageProcess() {
    // The opening and balance names are the ones passed to ShowTipPage above, so a renamed page
    // has to change in both places.
    static constexpr std::array<const char*, 3> kChestRelativePages{"PopPage_ChestOpen", "PopPage_ChestInclude",
                                                                    "PopPage_ChestBalance"};
    for (const char* page : kChestRelativePages)
        if (ZarnGUI::PageMgr::IsPageActive(page))
            return true;
    return false;
}

} // namespace Zarn
