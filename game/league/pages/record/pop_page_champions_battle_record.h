#pragma once

#include "engine/base/value_list.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {
class CLGroup;
class JsonRPCResult;
} // namespace Zarn

namespace ZarnGUI {

/// One battle of a series: its round, both sides' planes, cannons and missiles, the score, who won,
/// and why a side has no plane (he did not come, or gave the battle up).
class ChampionsBattleRecordItem : public Zarn::ItemContext {
public:
    const std::string& RoundNum() const { return _privateRoundNumProperty.Value; }
    const std::string& Score() const { return _privateScoreProperty.Value; }
    const std::string& AttackerEmptyTips() const { return _privateAttackerEmptyTipsProperty.Value; }
    const std::string& DefenderEmptyTips() const { return _privateDefenderEmptyTipsProperty.Value; }
    bool AttackerWin() const { return _privateAttackerWinProperty.Value; }
    bool DefenderWin() const { return _privateDefenderWinProperty.Value; }

    void Fill(const engine::ValueDict& record, int round);

private:
    Zarn::Property<std::string> _privateRoundNumProperty;
    Zarn::Property<std::string> _privateScoreProperty;
    Zarn::IntProperty _privateAttackerScoreProperty;
    Zarn::IntProperty _privateDefenderScoreProperty;
    Zarn::Property<std::string> _privateAttackerPlaneProperty;
    Zarn::Property<std::string> _privateDefenderPlaneProperty;
    Zarn::Property<std::string> _privateAttackerPlaneNameProperty;
    Zarn::Property<std::string> _privateDefenderPlaneNameProperty;
    Zarn::Property<std::string> _privateAttackerCannonIconProperty;
    Zarn::Property<std::string> _privateAttackerCannonNameProperty;
    Zarn::Property<std::string> _privateAttackerMissileIconProperty;
    Zarn::Property<std::string> _privateAttackerMissileNameProperty;
    Zarn::Property<std::string> _privateDefenderCannonIconProperty;
    Zarn::Property<std::string> _privateDefenderCannonNameProperty;
    Zarn::Property<std::string> _privateDefenderMissileIconProperty;
    Zarn::Property<std::string> _privateDefenderMissileNameProperty;
    Zarn::BoolProperty _privateAttackerWinProperty;
    Zarn::BoolProperty _privateDefenderWinProperty;
    Zarn::Property<std::string> _privateAttackerEmptyTipsProperty;
    Zarn::Property<std::string> _privateDefenderEmptyTipsProperty;
};

/// How one best-of-three series of the group stage or the finals went: both pilots, the series
/// score and who won it, and a row for each battle flown. The server's answer is kept with the
/// series it belongs to: a series reopened within half a minute, or one whose answer was final,
/// is shown again without asking, and a late answer for another series is never shown here.
class PopPage_ChampionsBattleRecord : public AbstractPage {
public:
    static constexpr double kReuseSeconds = 30.0;
    /// A series has three battles; a fourth record means the server has nothing more to add.
    static constexpr std::size_t kFinalRecords = 4;

    /// The answer held, with the series it came for and when. The series, the time and whether the
    /// answer is final all come with the answer itself, so that a pending or failed request never
    /// leaves another series' answer standing for this one.
    struct HeldAnswer {
        std::shared_ptr<engine::ValueList> records;
        std::int32_t syncBattleId = 0;
        double lastSyncTime = 0.0;
        bool AreadySyncAfterBattle3End = false;

        void Take(std::int32_t battleId, std::shared_ptr<engine::ValueList> answer, double now);
        /// Whether the held answer may be shown for series `battleId` at `now` without asking.
        bool Serves(std::int32_t battleId, double now) const;
    };

    const HeldAnswer& Held() const { return _held; }
    Zarn::Collection<ChampionsBattleRecordItem>& BattleList() { return _privateBattleList; }
    const std::string& AttackerName() const { return _privateAttackerNameProperty.Value; }
    const std::string& DefenderName() const { return _privateDefenderNameProperty.Value; }
    const std::string& Score() const { return _privateScoreProperty.Value; }
    bool AttackerLosed() const { return _privateAttackerLosedProperty.Value; }
    bool DefenderLosed() const { return _privateDefenderLosedProperty.Value; }
    bool AttackerWin() const { return _privateAttackerWinProperty.Value; }
    bool DefenderWin() const { return _privateDefenderWinProperty.Value; }

    /// Takes the reply to the request made for series `battleId`; it is shown only while the page
    /// still shows that series.
    void OnRecordReply(std::int32_t battleId, const Zarn::JsonRPCResult& reply);
    void Refresh();

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    std::int32_t SeriesId() const;
    std::string NameOf(std::int32_t playerId) const;
    std::string AvatarOf(std::int32_t playerId) const;

    HeldAnswer _held;
    std::vector<std::int32_t> battleIds;
    std::shared_ptr<Zarn::CLGroup> Group;
    std::int32_t WinnerByAvatarModel = 0;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Property<std::string> _privateAttackerAvatarProperty;
    Zarn::Property<std::string> _privateDefenderAvatarProperty;
    Zarn::Property<std::string> _privateAttackerNameProperty;
    Zarn::Property<std::string> _privateDefenderNameProperty;
    Zarn::BoolProperty _privateAttackerWinProperty;
    Zarn::BoolProperty _privateDefenderWinProperty;
    Zarn::BoolProperty _privateAttackerLosedProperty;
    Zarn::BoolProperty _privateDefenderLosedProperty;
    Zarn::Property<std::string> _privateScoreProperty;
    Zarn::Collection<ChampionsBattleRecordItem> _privateBattleList;
    /// Whether any battle of the series is listed; the list's notice shows while it is not.
    Zarn::BoolProperty _privateHasBattlesProperty;
};

} // namespace ZarnGUI
