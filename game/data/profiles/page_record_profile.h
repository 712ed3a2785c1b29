#pragma once

#include "engine/base/ordered_dict.h"
#include "game/data/profiles/iprofile.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Zarn {

/// Which season each once-a-season announcement page was last acknowledged for, as the server
/// keeps it per player ("PageRecord", an object in the reply): the territory season's opening,
/// review and world dominator, the last view of the opening tip, and the season manual's opening
/// and treasure. Acknowledging sets the field first, so the page is not due again before a reply.
class PageRecordProfile : public IProfile {
public:
    /// The record keys; the index is the record's number for `SyncToServer`.
    static constexpr std::array<std::string_view, 6> pageKeyList{"EO", "ER", "WD", "EOTM", "SMO", "SMTO"};

    /// Absent keys read as 0; an "EOTM" of "<season>_<time>" gives the view's season and time.
    void Load(const engine::ValueDict* dict);
    /// Sends the record key at that index; an index outside the list sends nothing.
    void SyncToServer(std::int32_t index);

    std::int32_t EmpireStartId() const { return _empireStartId; }
    std::int32_t EmpireEndId() const { return _empireEndId; }
    std::int32_t WorldDominatorId() const { return _worldDominatorId; }
    std::int32_t EmpireStartViewId() const { return _empireStartViewId; }
    double EmpireStartViewTime() const { return _empireStartViewTime; }
    std::int32_t SeasonManualId() const { return _seasonManualId; }
    std::int32_t SeasonManualTreasureOpenId() const { return _seasonManualTreasureOpenId; }
    /// The season pass's opening pop-up is due: the pass is unlocked, a season runs, and "SMO" is
    /// below the player's season-pass season.
    bool NeedShowSeasonManualOpen() const;
    /// "SMO" becomes the player's season-pass season, and is sent.
    void SyncSeasonManualOpenRecord();
    /// The season treasure's announcement is due: the season pass is unlocked, the treasure is
    /// open and "SMTO" is below the player's season-pass season.
    bool NeedShowTreasureOpen() const;
    /// "SMTO" becomes the player's season-pass season, and is sent.
    void SyncTreasureOpenRecord();

    // The territory season's pages: each question asks the season of `SeasonProfile`, and each
    // acknowledgement sets its field before it is sent, so the question answers no at once.
    /// The season's opening page is due: the territory mode is open, the season runs, its opening
    /// was not acknowledged, and the tip was not seen today for this season.
    bool NeedShowEmpireOpen() const;
    void SyncEmpireOpenRecord();
    /// Records that the opening tip was seen now.
    void SyncEmpireOpenViewTime();
    /// The review of the last season is due to a member of a squadron.
    bool NeedShowEmpireReview() const;
    void SyncEmpireReviewRecord();
    bool NeedShowLastWorldDominator() const;
    void SyncWorldDominatorRecord();

private:
    void ReadViewRecord(const std::string& text);

    std::int32_t _empireStartId = 0;
    std::int32_t _empireEndId = 0;
    std::int32_t _worldDominatorId = 0;
    std::int32_t _empireStartViewId = 0;
    double _empireStartViewTime = 0.0;
    std::int32_t _seasonManualId = 0;
    std::int32_t _seasonManualTreasureOpenId = 0;
};

} // namespace Zarn
