/*
 * Fills the season manual's pop-up pages from the season tables, the player's season record and
 * localised text. OnCreate sets what stays fixed while a page lives, which for the privilege page
 * includes the season and its rewards; OnBringIn sets what may differ at each showing. The
 * treasure page depends on that order, since OnCreate stores the batch sizes that OnBringIn
 * multiplies by the batches gathered. Lists are refilled in place by index, and the surplus items
 * are then removed from the end.
 */
#include "game/season/manual/season_manual_pop_pages.h"

#include "game/season/manual/pass/season_manual_entry_pages.h"

#include "game/activities/activity_manager.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/data/profiles/page_record_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_overview_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <algorithm>
#include <fmt/format.h>

namespace ZarnGUI {
namespace {

// A sample holder of the privilege: its name in the style of the privilege (alias bit 1).
constexpr std::int32_t kPrivilegeAliasType = 2;
constexpr std::int32_t kSpecialSeason = 5;
constexpr std::int32_t kSignCheckSeason = 10;
// The placeholder takes the win count, so the text reads 0/1 or 1/1 with the count in colour.
constexpr const char* kFirstWinCount = "<color=#fefe32>{0}</color>/1";

std::shared_ptr<Zarn::SeasonManualCfgData> Seasons() {
    return Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>();
}

std::shared_ptr<Zarn::SeasonManualProfile> Record() {
    return Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
}

// The season the manual shows comes first; the player's recorded season serves only when there is
// none.
std::int32_t ShownSeasonId() {
    const Zarn::SeasonManualCfgSeason* season = ShownSeasonManualSeason();
    return season != nullptr ? season->id : Record()->GetSeasonId();
}

// What one batch of a kind holds, in the language's form of a name and its amount.
std::string BatchText(const char* nameKey, std::int32_t amount) {
    return Zarn::LanguageManager::GetValue("SMTreasureBatch", Zarn::LanguageManager::GetValue(nameKey), amount);
}

} // namespace

void SimpleHelpDesContext::RefreshList(Zarn::Collection<SimpleHelpDesContext>& list, std::string_view textKey) {
    const std::string text = Zarn::LanguageManager::GetValue(textKey);
    int index = 0;
    std::size_t start = 0;
    // The text "a\n\nb" gives the items "a", "" and "b". An empty text still gives one empty item,
    // and a newline at the very end adds an empty last one.
    while (true) {
        const std::size_t end = text.find('\n', start);
        Zarn::UIBindingHelper::GetItem(index++, list)
            ->SetDes(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // Tested after the item is set, so the last line, which no newline ends, is kept. Going on
        // instead would wrap npos + 1 round to 0 and read the text again from its start.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // The index now equals the number of lines. Removing from the end leaves the positions of the
    // kept items unchanged.
    while (list.Count() > index)
        list.Remove(list.Count() - 1);
}

// Also runs on items that are reused, so it sets every field and leaves nothing of the former
// reward.
void SeasonManualAtLeastRewardContext::SetItem(const Zarn::RewardContentItem& reward) {
    _reward = reward;
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetRewardIcon(reward));
    _privateAmountProperty.SetValue(reward.amount);
    _privateNameProperty.SetValue(Zarn::LocalizeUtils::GetRewardResName(reward));
}

// ---- PopPage_SMBoxContent

std::string PopPage_SMBoxContent::WinCheckSprite(bool complete, std::int32_t seasonId) {
    // The season matters only once the win is there: season 10 then has its own mark, and every
    // other season the common one.
    if (!complete)
        return "SM_CheckMark_Bg";
    return seasonId == kSignCheckSeason ? "Sign_CheckMark" : "SM_CheckMark";
}

// The comparison is exact and case-sensitive: "LT" gives 2, but "lt" gives 0.
std::int32_t PopPage_SMBoxContent::GainIndexOf(const std::string& treasureType) {
    if (treasureType == kGold)
        return 1;
    if (treasureType == kBlueprints)
        return 2;
    if (treasureType == kChips)
        return 3;
    if (treasureType == kMedals)
        return 4;
    return 0;
}

void PopPage_SMBoxContent::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("DivUdava"));
    _privateCatBProperty.SetValue("B");
    _privateCatAProperty.SetValue("A");
    _privateCatSProperty.SetValue("S");
    const auto seasons = Seasons();
    // Kept as members because OnBringIn turns batch counts into amounts with them. Until this has
    // run they are 0, and every amount would come out as 0.
    goldBatchAmt = seasons->GetTreasureBatchAmount(kGold);
    chipBatchAmt = seasons->GetTreasureBatchAmount(kChips);
    bpBatchAmt = seasons->GetTreasureBatchAmount(kBlueprints);
    pmBatchAmt = seasons->GetTreasureBatchAmount(kMedals);
    _privateGoldDesProperty.SetValue(BatchText("gold", goldBatchAmt));
    _privateChipDesProperty.SetValue(BatchText("CostName_XP", chipBatchAmt));
    _privateBpDesProperty.SetValue(BatchText("RandomBlueprint", bpBatchAmt));
    _privatePmDesProperty.SetValue(BatchText("MK", pmBatchAmt));
}

void PopPage_SMBoxContent::OnBringIn() {
    const auto record = Record();
    const std::int32_t seasonId = ShownSeasonId();
    _privateSeasonIdProperty.SetValue(seasonId);
    _privateIsSpecialSeasonProperty.SetValue(seasonId == kSpecialSeason);
    const bool open = record->IsTreasureOpen();
    _privateTreasureOpenProperty.SetValue(open);
    // With the treasure closed, the properties below keep their former values, so they mean
    // something only while TreasureOpen is true.
    if (!open)
        return;
    // Only the first win of the day counts: 3 wins are cut to 1, and the text reads 1/1 rather
    // than 3/1.
    const std::int32_t wins = std::min(record->GetDailyWinCount(), 1);
    const bool complete = wins > 0;
    _privateWinCompleteProperty.SetValue(complete);
    _privateWinCheckProperty.SetValue(WinCheckSprite(complete, seasonId));
    _privateFirstWinStrProperty.SetValue(Zarn::LanguageManager::GetAddColonValue("FisrtPvPVictoryToday") +
                                         fmt::format(fmt::runtime(kFirstWinCount), wins));
    // Before today's win the index is 0, so a kind gained earlier is not shown as today's gain.
    _privateGainIndexProperty.SetValue(complete ? GainIndexOf(record->LastGotTreasure()) : 0);
    // The record counts batches, not units: 3 batches of a size of 500, say, show as 1500.
    _privateGoldAmtProperty.SetValue(record->GetTreasureBatchAmount(kGold) * goldBatchAmt);
    _privateChipAmtProperty.SetValue(record->GetTreasureBatchAmount(kChips) * chipBatchAmt);
    _privateMKAmtProperty.SetValue(record->GetTreasureBatchAmount(kMedals) * pmBatchAmt);
    const std::int32_t blueprints = record->GetTreasureBatchAmount(kBlueprints) * bpBatchAmt;
    _privateBPTotalAmtProperty.SetValue(blueprints);
    // Start at 0 so that a class the split leaves out shows 0 and not the count of an earlier
    // showing. A category other than B, A or S is passed over.
    std::int32_t b = 0;
    std::int32_t a = 0;
    std::int32_t s = 0;
    for (const auto& [category, count] :
         Zarn::CfgDataCollection::GetTextCfg<Zarn::ChestCfgData>()->CalcSznManTreasureBlueprint(blueprints,
                                                                                                kBlueprintChest)) {
        if (category == "B")
            b = count;
        else if (category == "A")
            a = count;
        else if (category == "S")
            s = count;
    }
    _privateBPBAmtProperty.SetValue(b);
    _privateBPAAmtProperty.SetValue(a);
    _privateBPSAmtProperty.SetValue(s);
}

// ---- PopPage_SMPrivilegeInfo

void PopPage_SMPrivilegeInfo::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("ZidAradPrivilege"));
    _privateUserAliasProperty.SetValue(Zarn::LanguageManager::GetValue("ZidAradPriovilegeDes_Nickname"));
    _privateAliasTypeProperty.SetValue(kPrivilegeAliasType);
    // Read once for the avatar and the rewards alike, so both belong to the same season for as
    // long as the page lives.
    const std::int32_t seasonId = ShownSeasonId();
    _privateSeasonIdProperty.SetValue(seasonId);
    // An avatar id of 12, for example, gives "RW_Avatar_12".
    _privateAvatarIconProperty.SetValue("RW_Avatar_" +
                                        std::to_string(Zarn::SeasonManualOverviewCfgData::GetAvatarId(seasonId)));
    // The key numbers do not follow the property numbers: Des_1 takes text 3 and Des_6 takes text
    // 1. The property decides the place, so the keys must not be sorted into line.
    _privateDes_1Property.SetValue(Zarn::LanguageManager::GetValue("ZidAradPrivilege3"));
    _privateDes_2Property.SetValue(Zarn::LanguageManager::GetValue("ZidAradPrivilege2"));
    _privateDes_3Property.SetValue(Zarn::LanguageManager::GetValue("ZidAradPrivilege4"));
    _privateDes_4Property.SetValue(Zarn::LanguageManager::GetValue("ZidAradPrivilege5"));
    _privateDes_5Property.SetValue(Zarn::LanguageManager::GetValue("ZidAradPrivilege7"));
    _privateDes_6Property.SetValue(Zarn::LanguageManager::GetValue("ZidAradPrivilege1"));
    const Zarn::RewardList& rewards =
        Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualOverviewCfgData>()->GetImportRewards(seasonId);
    // Counts only the rewards kept, so a skipped one leaves no gap: amounts 5, 0 and 2 fill items
    // 0 and 1.
    int index = 0;
    // A highlighted kind that the season's track never pays is no reward to hold out.
    for (const Zarn::RewardContentItem& reward : rewards) {
        if (reward.amount > 0)
            Zarn::UIBindingHelper::GetItem(index++, _privateRewardList)->SetItem(reward);
    }
    while (_privateRewardList.Count() > index)
        _privateRewardList.Remove(_privateRewardList.Count() - 1);
}

void PopPage_SMPrivilegeInfo::OnBringIn() {
    // The flag keeps a second showing without a dismissal in between from adding the handler
    // twice, which could answer one tap with two bubbles.
    if (!_listening) {
        _privateRewardList.OnItemSelect.Add({this, &PopPage_SMPrivilegeInfo::OnItemSelect});
        _listening = true;
    }
}

// Takes the handler off before the base class dismisses the page, so the list no longer refers to
// it. Clearing the flag lets the next OnBringIn add the handler again.
void PopPage_SMPrivilegeInfo::OnDismiss(bool destroyed) {
    if (_listening) {
        _privateRewardList.OnItemSelect.Remove({this, &PopPage_SMPrivilegeInfo::OnItemSelect});
        _listening = false;
    }
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_SMPrivilegeInfo::OnItemSelect(std::shared_ptr<Zarn::ItemContext> item) {
    // A null item also fails the cast, so clearing the selection below does no harm if it raises
    // this event again.
    const auto reward = std::dynamic_pointer_cast<SeasonManualAtLeastRewardContext>(item);
    if (!reward)
        return;
    // The pointer leads into the item's own copy of the reward, and the shared pointer held here
    // keeps that item alive during the call.
    Zarn::ActivityManager::ShowOARewardBubble(&reward->Reward(), BubbleDirection::Top);
    _privateRewardList.Select(nullptr);
}

// ---- PopPage_SeasonManualHelp

void PopPage_SeasonManualHelp::OnCreate() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("SeasonGuideIntroTitle"));
    _privateUserAliasProperty.SetValue(Zarn::LanguageManager::GetValue("ZidAradPriovilegeDes_Nickname"));
    _privateAliasTypeProperty.SetValue(kPrivilegeAliasType);
}

// The season and the lists are filled at each showing, unlike the title and the sample name. Each
// list comes from one localised text, so its length is set by the lines of that text and not by
// the code.
void PopPage_SeasonManualHelp::OnBringIn() {
    _privateSeasonIdProperty.SetValue(ShownSeasonId());
    SimpleHelpDesContext::RefreshList(_privatePlaneList, "SeasonFeaturedPlaneDes");
    SimpleHelpDesContext::RefreshList(_privateLevelList, "GuideLevelDes");
    SimpleHelpDesContext::RefreshList(_privateBuyLevelList, "PurchaseLevelDes");
    SimpleHelpDesContext::RefreshList(_privateGainPrivilegeList, "OpenZidAradDes");
    SimpleHelpDesContext::RefreshList(_privatePrivilegeList, "ZidAradPrivilegeDes");
}

// ---- TipPage_TreasureOpen

void TipPage_TreasureOpen::OnCreate() {
    // Takes the season from the player's record directly, not through ShownSeasonId, so it does
    // not follow the season the manual shows.
    _privateSeasonIdProperty.SetValue(Record()->GetSeasonId());
}

void TipPage_TreasureOpen::OnBringIn() {
    // Done as the tip comes in, so the record does not wait for the player to close it.
    Zarn::ProfileMgr::PageRecordProfile()->SyncTreasureOpenRecord();
}

} // namespace ZarnGUI
