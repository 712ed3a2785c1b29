#pragma once

#include "game/ui/binding/collection.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/rule_tips.h"

#include <string>

namespace ZarnGUI {

/// A plain line of text in a bound list, such as the lines of the team chest's help.
class TextWithNoImageItem : public Zarn::ItemContext {
public:
    std::string Msg() const { return _privateMsgProperty.Value; }
    void SetMsg(std::string msg) { _privateMsgProperty.SetValue(std::move(msg)); }

private:
    Zarn::Property<std::string> _privateMsgProperty;
};

/// The team rules: titles and their rights, the team chest, blueprint donations, the territory
/// war and the team log, each a list of lines from its text.
class PopPage_TeamHelper : public AbstractPage {
public:
    /// One rule item per line of `text`, the list cut to the lines; an empty text empties it.
    static void FillLines(Zarn::Collection<RuleTips>& list, const std::string& text);

    std::string Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<RuleTips>& PositionInfoList() { return _privatePositionInfoList; }
    Zarn::Collection<RuleTips>& ChestInfoList() { return _privateChestInfoList; }
    Zarn::Collection<RuleTips>& DonateInfoList() { return _privateDonateInfoList; }
    Zarn::Collection<RuleTips>& EmpireInfoList() { return _privateEmpireInfoList; }
    Zarn::Collection<RuleTips>& TeamLogInfoList() { return _privateTeamLogInfoList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<RuleTips> _privatePositionInfoList;
    Zarn::Collection<RuleTips> _privateChestInfoList;
    Zarn::Collection<RuleTips> _privateDonateInfoList;
    Zarn::Collection<RuleTips> _privateEmpireInfoList;
    Zarn::Collection<RuleTips> _privateTeamLogInfoList;
};

/// The player's own team, opened from his profile page: its flag and name.
class PopPage_AlreadyInTeam : public AbstractPage {
public:
    std::string TeamAvatar() const { return _privateTeamAvatarProperty.Value; }
    std::string TeamName() const { return _privateTeamNameProperty.Value; }
    std::string Title() const { return _privateTitleProperty.Value; }
    /// Takes the player to the squadron tab of the social page.
    void OnTapGoToTeam();

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTeamAvatarProperty;
    Zarn::Property<std::string> _privateTeamNameProperty;
    Zarn::Property<std::string> _privateTitleProperty;
};

} // namespace ZarnGUI
