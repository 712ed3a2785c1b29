#pragma once

#include "engine/base/ordered_dict.h"
#include "game/chests/reward_content_item.h"

#include <string>
#include <string_view>

namespace Zarn {

/// Reads what the server says a player received. A reply's reward dictionary names each reward by
/// a code ("JB" gold, "BP_B01" blueprints of B01, "BX_61" a chest...) with its amount; keys "tag"
/// and "@..." describe the reward and are not rewards. The chest content of the last reply that
/// carried one is kept for the whole run and handed out by reference, so the pages that show it
/// empty the same list.
class RewardResponseHandler {
public:
    /// The rewards of a reward dictionary, in its key order, without those of amount 0 or less;
    /// nothing gives an empty list.
    static RewardList ExtractGeneralRewardItems(const engine::ValueDict* dic);
    /// Drops every item of amount 0 or less, keeping the order of the rest.
    static void RemoveEmptyAmountItem(RewardList* itemList);
    static bool ContainBp(const RewardList* items);
    /// The id of the one equipment of the list; empty for none or several.
    static std::string TryGetEquipment(const RewardList* items);

    /// Refills `chestContent` from the dictionary (empties it for nothing).
    static void ParseChestContentWithDic(const engine::ValueDict* dict, RewardList& chestContent);
    /// The same from JSON text; text that is no JSON object empties the list.
    static void ParseChestContent(std::string_view content, RewardList& chestContent);
    static void LoadTempChestContent(std::string_view jsonContent);
    /// The list itself, not a copy.
    static RewardListPtr GetTempChestContent();

    /// The reward of a reply's "_EtcRwd", shown by the route its "tag" names ("dailyGift",
    /// "Champions", "OA", "stg", "Mail" and "OA_New"; any other tag the general route). Text that
    /// is no JSON object shows nothing.
    static void LoadEtcRwd(std::string_view jsonContent);
    static void GeneralDisplayRewardResponse(const engine::ValueDict& dic);
    /// Blueprints are revealed one by one; anything else goes straight to the summary.
    static void DisplayGeneralRewardContent(const RewardList& content);
    static void DisplayChampionsRwd(const engine::ValueDict& dict);
    static void DisplayOAResponseRwd(const engine::ValueDict& dic);
    static void ReceiveOAStageEtcRwd(const engine::ValueDict& dic);
    static void ReceiveDailyGiftEtcRwd(const engine::ValueDict& dic);
    /// Attachments summed by kind and id, the chests under "@BX" by their contents, surpluses last.
    static void DisplayMailResponseRwd(const engine::ValueDict& rewardDic);
    static RewardList MergeMailRewards(const engine::ValueDict& rewardDic);
};

} // namespace Zarn
