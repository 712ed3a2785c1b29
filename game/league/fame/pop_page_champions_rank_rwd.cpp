/*
 * Lists the season rewards band by band and lets the player collect their own. The rows are built
 * once in OnCreate from the reward table, while the state of the receive button is read from the
 * league profile at each bring-in and again after a successful claim. The stage headings sit among
 * the rows in the same list, so PlaceHeadings has to run after the rows are in place; it is called
 * at the end of the first frame and again when the bring-in finishes.
 */
#include "game/league/fame/pop_page_champions_rank_rwd.h"

#include "engine/base/value_list.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/data/champions_league_rank_rwd_cfg_data.h"
#include "game/net/json_rpc_result.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

#include <array>
#include <utility>

namespace ZarnGUI {

namespace {

// The receive state is compared with this in three ways: equal means the reward can be collected,
// greater that it has been, and less that it is not yet due.
constexpr std::int32_t kRewardWaiting = 1;

// Compares the whole code, so it relies on the reward table having cut off any picture name after
// "_".
bool IsCupAvatar(std::string_view code) {
    return code == "AV-202" || code == "AV-203" || code == "AV-204";
}

} // namespace

// Looks for the exact end rank, not for the range around it: 8 gives "5To8Place", but 7 matches
// nothing and gets the last key, as 100 does. A band with a new end rank in the table needs its
// own entry here.
std::string PopPage_ChampionsRankRwd::PlaceKey(std::int32_t endRank) {
    static constexpr std::array<std::pair<std::int32_t, const char*>, 7> kPlaces{{{1, "1stPlace"},
                                                                                  {2, "2ndPlace"},
                                                                                  {3, "3rdPlace"},
                                                                                  {4, "4thPlace"},
                                                                                  {8, "5To8Place"},
                                                                                  {16, "9To16Place"},
                                                                                  {32, "17To32Place"}}};
    for (const auto& [rank, key] : kPlaces)
        if (rank == endRank)
            return key;
    return "33To100Place";
}

// Shrinks icons by exact reward code; a code not named here keeps its full size.
float PopPage_ChampionsRankRwd::PreviewScale(std::string_view code) {
    if (code == "diamond")
        return 0.35f;
    if (IsCupAvatar(code))
        return 0.45f;
    if (code == "JB-1" || code == "JB-2" || code == "JB-3")
        return 0.4f;
    if (code == "JB-4" || code == "JB-5" || code == "JB-6")
        return 0.5f;
    return 1.0f;
}

void PopPage_ChampionsRankRwd::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("RewardPreview"));
    // Built once: a changed table shows in the next page object.
    const auto& bands = Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueRankRwdCfgData>()->GetRewards();
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const Zarn::ChampionsLeagueRankRwdCfgItem& band = bands[i];
        const auto row = Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateItemList);
        // The icon follows the first rank of the band and the text its last: a band 5-8 shows the
        // icon for 5 beside "5To8Place".
        row->_privateRankProperty.SetValue(band.StartRank);
        row->_privateRankSpriteProperty.SetValue(Zarn::UIDataUtils::GetRankIcon(band.StartRank));
        row->_privateRankDescProperty.SetValue(Zarn::LanguageManager::GetValue(PlaceKey(band.EndRank)));
        for (std::size_t j = 0; j < band.Rewards.size(); ++j) {
            const Zarn::ResCost& reward = band.Rewards[j];
            // Boxes are filled by position inside their own row, so their order is that of the
            // rewards in the table.
            const auto box = Zarn::UIBindingHelper::GetItem(static_cast<int>(j), row->_privateRwdItemList);
            box->_privateIconProperty.SetValue(Zarn::UIDataUtils::GetChampionsRewardIcon(reward.CostType, false));
            box->_privateNumProperty.SetValue("×" + Zarn::NumberText::Count(reward.CostValue));
            box->_privateIsAvatarProperty.SetValue(IsCupAvatar(reward.CostType));
            const float scale = PreviewScale(reward.CostType);
            box->_privateIconScaleProperty.SetValue(engine::Vector3(scale, scale, scale));
        }
    }
}

void PopPage_ChampionsRankRwd::OnBringIn() {
    // Read at each showing, since rank and receive state can change while the page object and its
    // rows live on.
    RefreshCanReceive();
    StartRoutine(PlaceHeadingsOnceListed());
}

void PopPage_ChampionsRankRwd::OnFinishBringIn() {
    // The headings are set again after the base class has finished, in case the rows moved during
    // the bring-in.
    AbstractPage::OnFinishBringIn();
    PlaceHeadings();
}

engine::Routine PopPage_ChampionsRankRwd::PlaceHeadingsOnceListed() {
    // The list's rows are put in place as the page binds them, after the bring-in began.
    co_await engine::WaitForEndOfFrame{};
    PlaceHeadings();
}

void PopPage_ChampionsRankRwd::PlaceHeadings() {
    // The headings share the rows' list; these positions set each above its stage's first band.
    if (engine::Transform* title = FinalMatchTitle.Get())
        title->SetSiblingIndex(kFinalMatchTitleIndex);
    if (engine::Transform* title = GroupMatchTitle.Get())
        title->SetSiblingIndex(kGroupMatchTitleIndex);
    if (engine::Transform* title = KnockOutTitle.Get())
        title->SetSiblingIndex(kKnockOutTitleIndex);
    // The list is found as the parent of the final's title; without that title no rebuild is
    // requested. The rebuild is marked last so that the layout takes in all three moves.
    engine::Transform* title = FinalMatchTitle.Get();
    engine::Transform* list = title != nullptr ? title->GetParent() : nullptr;
    if (auto* rect = list != nullptr ? list->GetGameObject().GetComponent<engine::RectTransform>() : nullptr)
        engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Both a rank of at least 1 and a waiting reward are needed. Rank 12 with state 1 enables the
// button and clears the hint; rank 0 with state 1 leaves it disabled.
void PopPage_ChampionsRankRwd::RefreshCanReceive() {
    const auto league = Zarn::ProfileMgr::Get<Zarn::ChampionsLeagueProfile>();
    const bool placed = league->SeasonRank() >= 1;
    _privateCanReceiveRwdProperty.SetValue(placed && league->ReceiveState() == kRewardWaiting);
    // The missing place is tested first, so an unplaced player gets that hint whatever the receive
    // state says. Null stands for no hint and must not reach the language lookup.
    const char* hint = !placed                                    ? "CupRewardNoPlace"
                       : league->ReceiveState() == kRewardWaiting ? nullptr
                       : league->ReceiveState() > kRewardWaiting  ? "Received"
                                                                  : "CupRewardAtSeasonEnd";
    _privateReceiveHintProperty.SetValue(hint != nullptr ? Zarn::LanguageManager::GetValue(hint) : std::string());
}

void PopPage_ChampionsRankRwd::OnTapReceive() {
    // Nothing changes on the page until a successful reply arrives, and the page may be gone by
    // then, hence the Ref. The refresh reads the profile and not the reply, so what it shows
    // depends on the profile having been updated.
    Zarn::ChampionsLeagueProfile::ReceiveSeasonRwd(
        [page = engine::Ref<PopPage_ChampionsRankRwd>(this)](const Zarn::JsonRPCResult& reply) {
            if (PopPage_ChampionsRankRwd* self = page.Get(); self != nullptr && reply.Success())
                self->RefreshCanReceive();
        });
}

void PopPage_ChampionsRankRwd::OnTapHelp() {
    // The keys are passed untranslated, each heading followed by its intro, while the title is
    // translated here; keep the pairs together when adding a stage.
    auto keys = std::make_shared<engine::ValueList>();
    for (const char* key : {"KnockOutReward", "KnockOutRewardIntro", "GroupMatchReward", "GroupMatchRewardIntro",
                            "FinalMatchReward", "FinalMatchRewardIntro"})
        keys->Add(engine::Value(std::string(key)));
    const auto param = PageParam::Hash("dataArr", keys, "title", Zarn::LanguageManager::GetValue("RewardsIntroTitle"));
    PageMgr::ShowPopPage("PopPage_Info", param.get());
}

void PopPage_ChampionsRankRwd::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI
