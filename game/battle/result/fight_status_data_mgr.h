#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/battle/modes/camp.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/modes/game_result.h"
#include "game/missions/act_mode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The result of the last battle, kept for the whole run. A battle's start resets it, its result
/// fills it once and applies at once what it means for the player (experience and the planes a
/// new level unlocks, the one-shot marks of the pages shown afterwards); the game-over flow, the
/// result pages and the hangar read it afterwards.
///
/// A result filled for the battle being shown is never wiped: the reset is skipped from the
/// moment a result is read until the next battle begins (`BeginNewBattle`).
class FightStatusDataMgr {
public:
    static std::int32_t RewardGold() { return rewardGold; }
    static std::int32_t VictoryGold() { return victoryGold; }
    static std::int32_t VipGold() { return vipGold; }
    static std::int32_t RewardDiamond() { return rewardDiamond; }
    static std::int32_t RewardExp() { return rewardExp; }
    static std::int32_t TeammateScore() { return teammateScore; }
    static std::int32_t OpponentScore() { return opponentScore; }
    static std::int32_t RewardMedal() { return rewardMedal; }
    static std::int32_t RewardMoneyT() { return rewardMoneyT; }
    static std::int32_t RewardChestId() { return rewardChestId; }
    static std::int32_t BoxLevel() { return boxLevel; }
    static bool IsChestUpgrade() { return isChestUpgrade; }
    /// A won run's battle that adds nothing to the run's chest; the three amounts then give what
    /// the chest holds.
    static bool IsChestHeld() { return isChestHeld; }
    static std::int32_t ChestIncreaseGold() { return chestIncreaseGold; }
    static std::int32_t ChestIncreaseChip() { return chestIncreaseChip; }
    static std::int32_t ChestIncreaseBlueprint() { return chestIncreaseBlueprint; }
    static std::int32_t MaxWave() { return maxWave; }
    static std::int32_t Reputation() { return reputation; }
    static Zarn::GameResult GameResult() { return gameResult; }
    static std::vector<std::string>& NewUnlockedAndOwnedPlane() { return newUnlockedAndOwnedPlane; }
    static std::int32_t TeamChestContributeScore() { return teamChestContributeScore; }
    static std::int32_t ChampionsLeagueScore() { return championsLeagueScore; }
    static Zarn::Camp PlayerCamp() { return playerCamp; }
    static Zarn::GameMode GameMode() { return gameMode; }
    static Zarn::ActMode ActMode() { return actMode; }
    static std::int32_t MissionID() { return missionID; }
    static const std::string& MapPosId() { return mapPosId; }
    static std::int32_t Cause() { return cause; }
    static float MyHpScale() { return myHpScale; }
    static float OtherHpScale() { return otherHpScale; }
    static bool IsGroupBattle() { return isGroupBattle; }

    /// Marks that a new battle begins, so that its start resets the last result.
    static void BeginNewBattle() { _gameClosed = false; }
    /// Resets the result; skipped while the last result is still the one being shown.
    static void StartBattle();
    /// Whether the player's own plane went into the ground or the sea in this battle, so that
    /// the result can say so.
    static bool PlayerCrashed() { return playerCrashed; }
    static void NotePlayerCrash() { playerCrashed = true; }
    /// What lost a campaign battle, when the mode knows it, so that the result can name it; the
    /// first cause noted in a battle holds.
    enum class LossCause : std::int32_t { None, ShotDown, Surrendered, TimeUp };
    static LossCause LostBy() { return lossCause; }
    static void NoteLoss(LossCause cause) {
        if (lossCause == LossCause::None)
            lossCause = cause;
    }
    /// Fills the result from the result object (may be absent) and the battle data it came from.
    static void AnalyseGameResult(const std::shared_ptr<engine::ValueDict>& gameResultInfo,
                                  const std::string& jsonRawParam);
    /// Takes the battle chest from the result the game server answered an offline battle's post
    /// with: the server puts the chest into a slot, so only its answer knows it. Returns whether
    /// it named one (a chest, or none for want of a free slot).
    static bool ReadAwardedChest(const engine::ValueDict& serverResult);
    /// Notes the planes a level rise from `preExp` to `curExp` unlocks.
    static void RecordUnlockPlane(std::int32_t preExp, std::int32_t curExp);
    static std::int32_t CalcTeamChestContributeScore(std::int32_t killOtherCount);
    /// Counts a battle's medals in the medal record and notes a change of military rank, or of
    /// the ladder's nodes to receive, for the hangar ("LeagueUpdate": the ranks before and after).
    static void NoteLeagueUpdate(std::int32_t medals);
    /// After a won activity battle: what one more win adds to the activity's chest, when it adds
    /// gold. The chest and its level come from the paid tier's, Lt Gen Victor's or the
    /// limited-time mode's record.
    static void PreviewChestUpgrade(const std::string& actText, const std::string& modeText);
    static void StoreLastBattleInfo(const engine::ValueDict& resultInfo, const std::string& strGameMode,
                                    const std::string& strActMode);

private:
    static inline bool playerCrashed = false;
    static inline LossCause lossCause = LossCause::None;
    static inline std::int32_t rewardGold = 0;
    static inline std::int32_t victoryGold = 0;
    static inline std::int32_t vipGold = 0;
    static inline std::int32_t rewardDiamond = 0;
    static inline std::int32_t rewardExp = 0;
    static inline std::int32_t teammateScore = 0;
    static inline std::int32_t opponentScore = 0;
    static inline std::int32_t rewardMedal = 0;
    static inline std::int32_t rewardMoneyT = 0;
    static inline std::int32_t rewardChestId = 0;
    static inline std::int32_t boxLevel = 0;
    static inline bool isChestUpgrade = false;
    static inline bool isChestHeld = false;
    static inline std::int32_t chestIncreaseGold = 0;
    static inline std::int32_t chestIncreaseChip = 0;
    static inline std::int32_t chestIncreaseBlueprint = 0;
    static inline std::int32_t maxWave = 0;
    static inline std::int32_t reputation = 0;
    static inline Zarn::GameResult gameResult = Zarn::GameResult::Win;
    static inline std::vector<std::string> newUnlockedAndOwnedPlane;
    static inline std::int32_t teamChestContributeScore = 0;
    static inline std::int32_t championsLeagueScore = 0;
    static inline Zarn::Camp playerCamp = Zarn::Camp::Null;
    static inline Zarn::GameMode gameMode = Zarn::GameMode::Null;
    static inline Zarn::ActMode actMode = Zarn::ActMode::None;
    static inline std::int32_t missionID = 0;
    static inline std::string mapPosId;
    static inline std::int32_t cause = 0;
    static inline float myHpScale = 0.0f;
    static inline float otherHpScale = 0.0f;
    static inline bool isGroupBattle = false;
    static inline bool _gameClosed = false;
};

} // namespace Zarn
