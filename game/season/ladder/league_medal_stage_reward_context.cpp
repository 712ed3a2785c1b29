/*
 * Runs one reward node on a rank's medal track, from its place and icon to the tap that receives
 * it, and fills the bubble that describes it. MyRankItem sets the node up and refreshes it, and
 * the state comes from the medal profile by stage and node. A tap either starts the request to
 * receive the reward or opens the bubble, which reads back the parameters packed here. After a
 * successful request the node marks itself received and moves the ladder on to the next reward.
 */
#include "game/season/ladder/league_medal_stage_reward_context.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/net/client.h"
#include "game/season/ladder/leaderboard_my_rank.h"
#include "game/season/medal_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void LeagueMedalStageRewardContext::SetUp(const Zarn::LeagueMedalStageRewardItem& cfgItem, std::int32_t stageValue,
                                          std::int32_t nodeValue, std::int32_t index, std::int32_t totalItemCnt,
                                          std::int32_t minMedal, std::int32_t maxMedal, float totalUIWidth) {
    // Stage and node are the key by which RefreshState looks the state up, so they are set before
    // it is called.
    stage = stageValue;
    node = nodeValue;
    // CalcAnchorPos reads this property, so it has to be set first.
    _privateNeedMedalProperty.SetValue(cfgItem.needMedal);
    _privatePosProperty.SetValue(CalcAnchorPos(minMedal, maxMedal, totalUIWidth));
    _privateHasRewardProperty.SetValue(!cfgItem.reward.empty());
    if (!cfgItem.reward.empty()) {
        rewardItem = Zarn::RewardContentItem(std::optional<std::string>(cfgItem.reward));
        _privateRewardIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(*rewardItem));
        _privateAmountProperty.SetValue(rewardItem->amount);
    } else {
        // MyRankItem fills the same contexts again, so a node without a reward must clear what an
        // earlier one left.
        rewardItem.reset();
        _privateRewardIconProperty.SetValue(std::string());
        _privateAmountProperty.SetValue(0);
    }
    RefreshState();
    // Just the inner nodes show the line: of four nodes, those with index 1 and 2. The two ends of
    // the track go without.
    _privateShowLineProperty.SetValue(index > 0 && index < totalItemCnt - 1);
}

engine::Vector2 LeagueMedalStageRewardContext::CalcAnchorPos(std::int32_t minMedal, std::int32_t maxMedal,
                                                             float totalUIWidth) const {
    // A track of one medal count has no length: its node stands at the middle.
    if (maxMedal == minMedal)
        return {0.0f, 0.0f};
    // Places are measured from the middle of the track: on one from 100 to 300 medals and 967
    // wide, a node at 150 has rate 0.25 and stands at -0.25 * 967 = -241.75.
    const double rate = static_cast<double>(NeedMedal() - minMedal) / static_cast<double>(maxMedal - minMedal);
    return {static_cast<float>((rate - 0.5) * totalUIWidth), 0.0f};
}

void LeagueMedalStageRewardContext::RefreshState() {
    _privateStateProperty.SetValue(
        static_cast<std::int32_t>(Zarn::ProfileMgr::Get<Zarn::MedalProfile>()->GetLadderStageState(stage, node)));
}

void LeagueMedalStageRewardContext::OnTapReward() {
    if (!HasReward() || !rewardItem)
        return;
    // State 1 is a reward ready to receive and 2 one already received; any other state shows the
    // medals still required.
    if (State() == 1) {
        engine::Delegate<void()> handle{[this] { DoReceive(); }};
        // DoReceive is called here when no transform page is needed; otherwise receiving is left
        // to the delegate handed over.
        if (!PageHepler::NeedShowTransformRewardPage(rewardItem->k2, rewardItem->amount, handle))
            DoReceive();
        return;
    }
    // The bubble names the reward and says where it stands, rather than repeat the tile's count.
    const std::string title = Zarn::LocalizeUtils::GetRewardResName(*rewardItem) + " " +
                              Zarn::LanguageManager::GetValue("LadderNodeAmount", rewardItem->amount);
    const std::string status = State() == 2 ? "✓ " + Zarn::LanguageManager::GetValue("Received")
                                            : Zarn::LanguageManager::GetValue("LadderFromMedals", NeedMedal());
    const auto param = PageParam::Hash("icon", RewardIcon(), "amt", rewardItem->amount, "title", title, "status",
                                       status, "done", State() == 2);
    // Above or below its node, so that the bubble never hides the nodes beside it on the track.
    BubbleManager::Inst()->Show("LeagueMedalStageRewardBubble", BubbleDirection::Vertical, param.get());
}

void LeagueMedalStageRewardContext::DoReceive() {
    // The reply can come after the row and its nodes are gone, so the callback holds a weak
    // pointer and does nothing when the node no longer exists.
    const std::weak_ptr<LeagueMedalStageRewardContext> self =
        std::static_pointer_cast<LeagueMedalStageRewardContext>(shared_from_this());
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::MedalProfile::ReceiveLadderStageReward(stage, node), [self](const Zarn::JsonRPCResult&) {
            const auto node = self.lock();
            if (node == nullptr)
                return;
            // The state is set directly, so the tile changes at once whether or not the profile
            // already shows the receipt.
            node->_privateStateProperty.SetValue(2);
            // The page is looked up when the reply comes, since it may have been closed or hidden
            // meanwhile; just a shown one scrolls on.
            if (auto* tab = dynamic_cast<Leaderboard_MyRank*>(PageMgr::GetExistedPage("Leaderboard_MyRank"));
                tab != nullptr && tab->Shown)
                tab->FocusNextRewardItem();
        });
}

void LeagueMedalStageRewardBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    // These keys must match the ones OnTapReward packs; amt and done have fallbacks of 0 and
    // false.
    _privateIconProperty.SetValue(Param.TryPopGet<std::string>("icon"));
    _privateAmtProperty.SetValue(Param.TryPopGet<std::int32_t>("amt", 0));
    _privateTitleProperty.SetValue(Param.TryPopGet<std::string>("title"));
    _privateStatusProperty.SetValue(Param.TryPopGet<std::string>("status"));
    _privateDoneProperty.SetValue(Param.TryPopGet<bool>("done", false));
}

} // namespace ZarnGUI
