#pragma once

#include "engine/base/date_time.h"
#include "engine/base/ordered_dict.h"
#include "game/battle/modes/game_mode.h"
#include "game/data/profiles/iprofile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {

class OfficerPeriodCfgData;

/// Whether a stage's reward of an officer run can be claimed.
enum class StageRewardStatus : std::int32_t { NotAchieve = 0, Achieved = 1, Received = 2 };

/// A player's weekly run of an officer mission, the "ColSato" or "LtGenVictor" part of the
/// "ActivityMode" reply key: joined in one weekly window of one week, the stages cleared so far
/// and the stage rewards received (bit n for stage n, so stages run from 1 to 30). When the
/// window closes the run stays claimable for the mode's close deferral; after that, or once the
/// week or the window has changed, the hangar's start-up asks the server to reset it.
class GM_OfficerProfile : public IProfile {
public:
    /// Reads the record's part; none resets it. A malformed part is logged and keeps what was read.
    void LoadProfile(const engine::ValueDict* dic);
    virtual void Reset();

    bool IsJoined() const { return _state == 1; }
    std::int32_t Stage() const { return _stage; }
    void SetStage(std::int32_t value) { _stage = value; }
    const std::string& GetActiveWeekStr() const { return _week; }
    std::int32_t PeriodId() const { return _periodId; }
    std::int32_t ReceivedStage() const { return receivedStage; }

    virtual Zarn::GameMode Mode() const = 0;
    /// The member name of the mode, which keys its tables and texts.
    std::string ModeName() const;
    virtual std::shared_ptr<OfficerPeriodCfgData> Periods() const = 0;
    virtual bool IsUnlocked() const = 0;
    std::int32_t MaxStage() const;

    /// The hangar's start-up: a joined run of another week, of a window that is not the one open,
    /// or of a closed window past its deferral is reset on the server.
    void TryResetIfNeed();
    bool NeedsResetAt(engine::DateTime now, const std::string& weekFirstDay) const;
    /// The run's window when it has closed within the mode's close deferral; -1 otherwise.
    std::int32_t GetDeferringPeriod() const;
    std::int32_t GetDeferringPeriodAt(engine::DateTime now) const;
    StageRewardStatus GetStageRewardStatus(std::int32_t stage) const;
    /// A stage of the reward list is claimable.
    bool HasAnyStageReward() const;
    void ReceiveStageReward(std::int32_t stage);
    virtual bool NeedRemindReceive() const = 0;
    void Join();
    /// Counts a cleared stage ahead of the server's record; nothing calls it.
    void Temporary_RecordCompleteStage() { ++_stage; }

protected:
    /// The requests of the mode: join, reset and a stage reward.
    struct Requests {
        const char* join;
        const char* reset;
        const char* stageReward;
    };
    virtual Requests Methods() const = 0;
    virtual std::int32_t CloseDefer() const = 0;
    virtual const char* ParseErrorText() const = 0;
    virtual void LoadMore(const engine::ValueDict&) {}
    /// The open window's id at the trusted client time, with its rest seconds.
    std::int32_t OpenNow(std::int32_t& rest) const;

    std::int32_t _state = 0;
    std::int32_t _periodId = 0;
    std::string _week;
    std::int32_t _stage = 0;
    std::int32_t receivedStage = 0;
};

/// Col Sato's run.
class GM_ColSatoProfile : public GM_OfficerProfile {
public:
    Zarn::GameMode Mode() const override { return Zarn::GameMode::ColSato; }
    std::shared_ptr<OfficerPeriodCfgData> Periods() const override;
    bool IsUnlocked() const override;
    /// A claimable stage reward of the run in its window, or in its deferral.
    bool NeedRemindReceive() const override;
    void JoinColSato() { Join(); }

protected:
    Requests Methods() const override {
        return {"MapLogic:JoinColSato", "MapLogic:ResetColSato", "MapLogic:ReceiveColSatoStageReward"};
    }
    std::int32_t CloseDefer() const override;
    const char* ParseErrorText() const override { return "萨托上校 - 活动模式数据解析错误:"; }
};

/// Lt Gen Victor's run, with its mode chest, whose level follows the cleared stages.
class GM_LtGenVictorProfile : public GM_OfficerProfile {
public:
    Zarn::GameMode Mode() const override { return Zarn::GameMode::LtGenVictor; }
    std::shared_ptr<OfficerPeriodCfgData> Periods() const override;
    bool IsUnlocked() const override;
    /// A claimable stage reward, or a chest earned and not received.
    bool NeedRemindReceive() const override;
    void Reset() override;

    std::int32_t GetBoxId() const;
    std::int32_t GetBoxLevel() const;
    bool IsGotRewardBox() const;
    bool IsPassMaxStage() const;
    bool IsReceivedBox() const { return receivedBox == 1; }
    void ReceiveLtGenVictorBox();
    void JoinLtGenVictor() { Join(); }

protected:
    Requests Methods() const override {
        return {"MapLogic:JoinLtGenVictor", "MapLogic:ResetLtGenVictor", "MapLogic:ReceiveLtGenVictorStageReward"};
    }
    std::int32_t CloseDefer() const override;
    const char* ParseErrorText() const override { return "维克多中将 - 活动模式数据解析错误:"; }
    void LoadMore(const engine::ValueDict& dic) override;

private:
    std::int32_t receivedBox = 0;
};

} // namespace Zarn
