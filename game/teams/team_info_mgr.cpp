/*
 * Brings a team onto a pop-tab page from one of two sources. The player's own team goes straight
 * from ProfileMgr to ShowPage, while another team is requested and its reply passes through
 * UpdateTeamInfo, which builds a new profile before calling ShowPage. While the request runs, the
 * name of the asking page waits in fromPage, and UpdateTeamInfo reads it from there.
 */
#include "game/teams/team_info_mgr.h"

#include "engine/base/ordered_dict.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/net/client.h"
#include "game/startup/scenes/level2.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace Zarn {

void TeamInfoMgr::ShowTeamInfo(std::int32_t teamId, const std::string& page) {
    const UserProfile& user = UserProfile::Inst();
    // The own team opens in kTeamPage whatever page was passed in, and fromPage keeps its former
    // value.
    if (user.InTeam() && teamId == user.TeamId()) {
        ShowPage(ProfileMgr::Get<TeamProfile>(), kTeamPage);
        return;
    }
    fromPage = page;
    AsyncRPCExtensions::OnRequestSuccess(Client::BlockedRequest("TeamLogic:GetTeamInfo", {engine::Value(teamId)}),
                                         [](const JsonRPCResult& reply) {
                                             const engine::Value* result = reply.TryGetValue("#result");
                                             if (result != nullptr && !result->IsNone())
                                                 Inst().UpdateTeamInfo(*result);
                                         });
}

void TeamInfoMgr::UpdateTeamInfo(const engine::Value& record) {
    const auto fields = record.AsDict();
    // Without an "id" the new profile would keep team id 0 and LoadTeam would stop before reading
    // a field, leaving an empty team to show.
    if (fields == nullptr || !fields->Contains("id"))
        return;
    auto team = std::make_shared<TeamProfile>();
    team->LoadTeam(record);
    ShowPage(team, fromPage);
}

void TeamInfoMgr::ShowPage(const std::shared_ptr<TeamProfile>& team, const std::string& page) {
    if (!Level2::Exist() || team == nullptr)
        return;
    const bool mine = team->TeamId() == UserProfile::Inst().TeamId();
    ZarnGUI::PageParam param;
    param.Set(kTeamParam, engine::Value(team));
    // The tab is chosen by team id, not by the path taken here, so a record of the own team handed
    // to UpdateTeamInfo also gets kMyTeamTab.
    ZarnGUI::AbstractPage* tab = ZarnGUI::PageMgr::ShowPopTabPage(page, mine ? kMyTeamTab : kOtherTeamTab, &param);
    if (tab == nullptr)
        return;
    tab->GetTransform().SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    if (mine)
        return;
    // Another team's tab fills the page that hosts it, whatever that page's layout.
    if (auto* rect = tab->GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SetOffsetMin(engine::Vector2(0.0f, 0.0f));
        rect->SetOffsetMax(engine::Vector2(0.0f, 0.0f));
    }
}

} // namespace Zarn
