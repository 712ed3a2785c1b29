#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/scene/routine.h"
#include "game/battle/modes/game_mode.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {

class UnitManager;
class JsonRPCResult;

/// Ends every battle. At the battle's first frame it waits for the battlefield to load, adds the
/// offline mode's controller and starts the battle's record. An offline battle's end is turned
/// into its result from the event log through the result script; an online one from the status
/// the room sends. `GameOver` stops the battle once: it notes where the hangar returns to, stops
/// the fight clock, announces "GameOver" and hides the battle pages. Afterwards the offline status
/// is posted, signed, to the game server until it is accepted.
class BattleManager : public ComponentSingleton<BattleManager> {
public:
    static inline bool WaitForGameOverComplete = false;
    static inline std::int32_t MaxRepostCount = 3;

    bool IsFinished() const { return _isFinished; }
    void SetIsFinished(bool value) { _isFinished = value; }
    bool OverPageReady() const { return _overPageReady; }
    void SetOverPageReady(bool value) { _overPageReady = value; }
    bool GameOverDataReady() const { return _gameOverDataReady; }
    void SetGameOverDataReady(bool value) { _gameOverDataReady = value; }
    bool OfflineGameResultPostSuccess() const { return _offlineGameResultPostSuccess; }
    void SetOfflineGameResultPostSuccess(bool value) { _offlineGameResultPostSuccess = value; }
    std::int32_t RepostGameResultCount() const { return _repostGameResultCount; }
    /// The offline result has been posted and not yet taken: its own question offers the retry.
    bool ResultPostPending() const { return _repostGameResultCount > 0 && !_offlineGameResultPostSuccess; }
    /// The offline result is on its way to the server and no answer has come yet.
    bool ResultPostInFlight() const { return _resultPostInFlight; }
    /// The status of the last local result calculation; null before it and online.
    const std::shared_ptr<engine::ValueDict>& BattleStatus() const { return _battleStatus; }
    /// The result of the last calculation, as the script gave it.
    const std::shared_ptr<engine::ValueDict>& Result() const { return _result; }

    void GameOver();
    void CalcGameResult_Local();
    void CalcGameResult_Online(const std::string& battleStatusJson);
    void OnlineGameOverComplete() { _gameOverDataReady = true; }
    void DoPostGameResult();
    void RequestCalcBattleResult(std::shared_ptr<engine::ValueDict> battleStatus);
    void ManualFinish() { _isFinished = true; }

    static bool IsGameOver();
    static bool IsFlagTarget(const UnitManager* unit);
    static void StopAllLoopAudio();

    /// The signature of a posted status: MD5 of the JSON text, the GUID, the user id and the
    /// player's host-name digest, in lower-case hexadecimal.
    static std::string Sign(const std::string& json, const std::string& guid, std::int32_t userId,
                            const std::string& hostNameMd5);

protected:
    void Construct() override;
    void Release() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;

private:
    bool _isFinished = false;
    bool _overPageReady = false;
    std::shared_ptr<engine::ValueDict> _battleStatus;
    std::shared_ptr<engine::ValueDict> _result;
    bool _gameOverDataReady = true;
    bool _offlineGameResultPostSuccess = false;
    std::int32_t _repostGameResultCount = 0;
    bool _resultPostInFlight = false;

    /// The start: waits for the battlefield, adds the offline mode's controller, starts the record.
    engine::Routine StartBattle();
    void OnAIDestroyByMission(UnitManager* unit);
    void OnPostReply(const JsonRPCResult& reply);
    /// The battle chest the server awarded, as its accepted post names it, onto the result page.
    void ShowAwardedChest(const JsonRPCResult& reply);
    /// Parses a result text; an empty result when there is none or it is no object.
    std::shared_ptr<engine::ValueDict> ParseResult(const std::string& statusJson);
};

} // namespace Zarn
