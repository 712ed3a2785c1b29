#pragma once

#include "game/chests/reward_content_item.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// A task of the cross-promotion: its key ("t1"), the amount that completes it and its rewards.
struct RecommendTaskItem {
    std::int32_t TargetAmt = 0;
    std::string TaskId;
    std::vector<RewardContentItem> RewardList;
};

/// The cross-promotion of the maker's other game, from the file "qWRecommendWV6": this game's
/// tasks, counted by the players this player recommended, the other game's tasks, counted by the
/// server, and the channels the table opens the activity for. The server names its own channels
/// in the game-function record; the activity is open where both agree.
class QWRecommendWV6CfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "qWRecommendWV6"; }

    const std::vector<RecommendTaskItem>& GetAllRecommendTask() const { return RecommendTask; }
    const std::vector<RecommendTaskItem>& GetAllWV6Task() const { return WV6Task; }
    std::int32_t GetDiamondCost() const { return DiamondCost; }
    static std::string GetWV6TaskDesc(const std::string& taskId, std::int32_t targetAmt);
    static std::string GetKQ3TaskDesc(std::int32_t targetAmt);
    /// Whether the build's channel is one that both the table and the server open.
    bool ChannelBeOpen() const;
    /// The same judgement for given channels, for the tests.
    static bool ChannelBeOpen(const std::optional<std::string>& byServer, const std::string& byTable,
                              const std::string& channel);

    std::string ChannelId;
    std::int32_t DiamondCost = 0;
    std::vector<RecommendTaskItem> RecommendTask;
    std::vector<RecommendTaskItem> WV6Task;

protected:
    void Load(const std::optional<std::string>& text) override;
};

} // namespace Zarn
