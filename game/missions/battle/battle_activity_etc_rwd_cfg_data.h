#pragma once

#include "engine/base/value.h"
#include "game/chests/reward_content_item.h"
#include "game/data/tables/text_cfg_data.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zarn {

enum class ActMode : std::int32_t;
enum class GameMode : std::int32_t;

/// The entry ticket of one battle activity mode: its price, whether the activity lets some joins
/// in free, and the row as written, from which the activities read their run limits ("suc", the
/// wins that complete a run, and "fai", the losses that end one).
struct GameTicketItem {
    bool firstFree = false;
    ResCost price;
    engine::Value oriParam;

    /// An integer of the row; `fallback` when it is absent or no number.
    std::int32_t Param(std::string_view key, std::int32_t fallback = 0) const;
    std::int32_t Suc() const { return Param("suc"); }
    std::int32_t Fai() const { return Param("fai"); }

    std::string ToString() const;
};

/// What the battle activities share: each activity's reward box, the stage rewards that a run of
/// wins pays out, and the entry tickets of the activity modes. Everything is keyed by the member
/// name of `GameMode` ("ColSato", "CLG_SC", "DrGhost") or of `ActMode` ("C_2v2" to "S_2v2"). It
/// reads its three files itself, so its own file name is empty.
class BattleActivityEtcRwdCfgData : public TextCfgData {
public:
    static constexpr const char* kStageRewardFile = "battleActivityStageRwd";
    static constexpr const char* kBoxMapFile = "battleActivityBoxMap";
    static constexpr const char* kTicketFile = "battleActivityTicket";

    std::string ConfigFileName() const override { return ""; }
    bool IsRelativeToFile(std::string_view fileName) const override;

    /// The reward of a stage, or none.
    const RewardContentItem* GetStageRewardDetail(std::string_view activityName, std::int32_t stage) const;
    /// The rewarded stages in file order. An activity without any gets an empty list, kept, so the
    /// answer is never absent and later calls hand back the same list.
    const std::vector<std::int32_t>& GetRewardStageList(std::string_view activityName);
    /// -1 when the activity has no box.
    std::int32_t GetActivityBoxId(std::string_view activityName) const;
    const GameTicketItem* GetGameTicketItem(std::string_view modeName) const;
    const GameTicketItem* GetTicketByActMode(ActMode mode) const;
    const GameTicketItem* GetTicketByGameMode(GameMode mode) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    void LoadBoxMap();
    void LoadStageRewards();
    void LoadTickets();

    std::map<std::string, std::vector<std::int32_t>, std::less<>> _rewardStageDic;
    std::unordered_map<std::string, RewardContentItem> _stageRewardDetail;
    std::map<std::string, GameTicketItem, std::less<>> _ticketDataDic;
    std::map<std::string, std::int32_t, std::less<>> _actBoxMap;
};

} // namespace Zarn
