#pragma once

#include "engine/base/value.h"
#include "game/core/base/singleton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {

class TeamProfile;

/// Every page shows a team through here, with the pop-tab page that hosts the team's tab. The
/// player's own team is shown from the profile he holds, with no request; any other team is asked
/// of the server each time ("TeamLogic:GetTeamInfo") and shown in a fresh profile that nothing
/// keeps. Only the hangar shows teams.
class TeamInfoMgr : public Singleton<TeamInfoMgr> {
public:
    static constexpr const char* kTeamPage = "PopPage_Team";
    static constexpr const char* kMyTeamTab = "Team_MyTeamInfo";
    static constexpr const char* kOtherTeamTab = "Team_OtherTeamInfo";
    /// The page parameter that carries the team shown.
    static constexpr const char* kTeamParam = "Team";

    void ShowTeamInfo(std::int32_t teamId, const std::string& fromPage);
    /// Shows a team record (a reply's "#result", a join reply's "RequestTeam") in the page that
    /// asked; anything that is no record with an "id" is ignored.
    void UpdateTeamInfo(const engine::Value& record);
    void ShowPage(const std::shared_ptr<TeamProfile>& team, const std::string& page);

    const std::string& FromPage() const { return fromPage; }

private:
    friend class Singleton<TeamInfoMgr>;
    TeamInfoMgr() = default;

    std::string fromPage;
};

} // namespace Zarn
