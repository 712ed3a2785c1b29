#pragma once

#include "engine/base/value_list.h"
#include "game/league/board/champions_board_page.h"

#include <array>
#include <cstdint>

namespace ZarnGUI {

/// The group stage's board, one group at a time: eight seeds in their first-round series, the four
/// who won them in the second round, and the group's two places that go on to the finals. It opens
/// on the group shown last, else the player's own, else group A.
class PopPage_ChampionsGroupCompetition : public ChampionsBoardPage {
public:
    static constexpr int kGroupBoxes = 14;
    /// The qualifying rank whose holder starts in each of a group's first eight boxes.
    static const std::array<std::array<std::int32_t, 8>, 4> Group_Rank_Infos;

    /// The group tabs: the first argument is the group, 1 to 4.
    void ClickButton(engine::ValueList args);
    void ShowGroup(int group);
    void RefershGroupInfo();
    void Draw(const Zarn::CLGroupTable& table);

    int GroupIndex() const { return _privateGroupIndexProperty.Value; }
    /// Set back to none when the league is left.
    int _cacheIndex = 0;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    bool OwnsBattle(const Zarn::CLGroup& battle) const override;
    void UpdateStageLine() override;
    void RedrawRecords() override;

private:
    Zarn::IntProperty _privateGroupIndexProperty;
    Zarn::BoolProperty _privateInGroupCompetitionProperty;
};

} // namespace ZarnGUI
