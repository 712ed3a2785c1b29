#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {
struct PendingData;
}

namespace ZarnGUI {

/// A player waiting to join the team: his name, medals and league, and, for an officer, accept
/// and refuse.
class TeamJoinRequestModel : public Zarn::ItemContext {
public:
    /// The applicant's player id.
    std::int32_t id = 0;

    void OnTapInfo();
    void OnTapAllow();
    void OnTapRefuse();
    /// Sends the decision (1 accept, 0 refuse) when the player may take it.
    static void HandleRequestJoinTeam(std::int32_t agree, std::int32_t requestJoinId);
    /// The dialog text for the reply's "#HandleRequestJoinTeam", empty for none.
    static std::string DialogFor(const std::string& result);

    std::string UserAlias() const { return _privateUserAliasProperty.Value; }
    void SetUserAlias(const std::string& value) { _privateUserAliasProperty.SetValue(value); }
    std::int32_t Medal() const { return _privateMedalProperty.Value; }
    void SetMedal(std::int32_t value) { _privateMedalProperty.SetValue(value); }
    std::string LeagueIcon() const { return _privateLeagueIconProperty.Value; }
    void SetLeagueIcon(const std::string& value) { _privateLeagueIconProperty.SetValue(value); }
    bool IsVip() const { return _privateIsVipProperty.Value; }
    void SetIsVip(bool value) { _privateIsVipProperty.SetValue(value); }
    std::int32_t AliasType() const { return _privateAliasTypeProperty.Value; }
    void SetAliasType(std::int32_t value) { _privateAliasTypeProperty.SetValue(value); }
    bool CanProcess() const { return _privateCanProcessProperty.Value; }
    void SetCanProcess(bool value) { _privateCanProcessProperty.SetValue(value); }

private:
    void Decide(std::int32_t agree);

    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::IntProperty _privateMedalProperty;
    Zarn::Property<std::string> _privateLeagueIconProperty;
    Zarn::BoolProperty _privateIsVipProperty;
    Zarn::IntProperty _privateAliasTypeProperty;
    Zarn::BoolProperty _privateCanProcessProperty;
};

/// The players waiting to join the own team, newest request first; the commander and his deputies
/// accept or refuse each. The list follows the team record, so a handled request leaves it when
/// the server's record no longer holds it.
class PopPage_JoinTeamRequest : public AbstractPage {
public:
    /// The applicants' ids, latest request first.
    static std::vector<std::int32_t> DictionarySort(const std::map<std::int32_t, Zarn::PendingData>& pending);

    void Refresh();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string MemberStr() const { return _privateMemberStrProperty.Value; }
    bool HasRequest() const { return _privateHasRequestProperty.Value; }
    Zarn::Collection<TeamJoinRequestModel>& RequestList() { return _privateRequestList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateMemberStrProperty;
    Zarn::BoolProperty _privateHasRequestProperty;
    Zarn::Collection<TeamJoinRequestModel> _privateRequestList;
};

} // namespace ZarnGUI
