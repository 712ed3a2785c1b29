#pragma once

#include "game/league/board/champions_board_page.h"

#include <array>
#include <cstdint>

namespace ZarnGUI {

/// The finals' board: the groups' two places in the quarter-finals, the semi-finals, the final for
/// first and second place and the match for third. Before the quarter-finals are drawn it shows the
/// group winners already known in the places they will take.
class PopPage_ChampionsFinalsCompetition : public ChampionsBoardPage {
public:
    static const std::array<const char*, 8> rankNameInfos;
    /// For quarter-final i, the places of its two players in the ordered group winners.
    static const std::array<std::array<int, 2>, 4> battle_arrange;
    /// Whether the final and the third-place match are both decided, when the board's line says
    /// the finals are over.
    static bool FinalsPlayed(const Zarn::CLGroupTable& table);

    void Refresh();
    /// Fills the boxes from the records; the seeds still open show their place labels.
    void Draw(const Zarn::CLGroupTable& table);
    void OnTapRankOneReview();
    void OnTapRankThirdReview();
    void OnTapHallOfFame();
    void OnTapRewardPreview();

    std::string ChampionshipsTime() const { return _privateChampionshipsTimeProperty.Value; }
    std::string ThirdWinnerChampionshipsTime() const { return _privateThirdWinnerChampionshipsTimeProperty.Value; }
    bool CanReviewRankOne() const { return _privateCanReviewRankOneProperty.Value; }
    /// "Champion: <name>" once the final is decided, else empty.
    std::string ChampionLine() const { return _privateChampionLineProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    bool OwnsBattle(const Zarn::CLGroup& battle) const override;
    void UpdateStageLine() override;
    void RedrawRecords() override;

private:
    void DrawSeries(const Zarn::CLGroupTable& table);
    /// An open seed's label moves from beside its box into it, so that the box reads as the
    /// place it is rather than as a missing picture.
    void MarkOpenSeeds();
    void PlaceGroupWinners(const Zarn::CLGroupTable& table);
    void OpenReview(const std::shared_ptr<Zarn::CLGroup>& series);
    /// The last battle day's date as the board writes every date: in the player's zone.
    std::string FinalDate() const;

    Zarn::Property<std::string> _privateChampionshipsTimeProperty;
    Zarn::Property<std::string> _privateThirdWinnerChampionshipsTimeProperty;
    Zarn::BoolProperty _privateCanReviewRankOneProperty;
    Zarn::Property<std::string> _privateChampionLineProperty;
    Zarn::BoolProperty _privateCanReviewRankThirdProperty;
    Zarn::BoolProperty _privateInFinalsCompetitionProperty;
};

} // namespace ZarnGUI
