/*
 * Fills a row's bound properties from one gift and keeps them current as time passes. SetUp copies
 * the gift and ends with a first UpdatePerSec; later calls of that method refresh the countdown,
 * drop an expired VIP mark and hide the row when the gift closes. Taking a share goes through a
 * server request whose reply decides between a reward display and a tip. The reply does not change
 * the row's state, which is set in SetUp alone.
 */
#include "game/teams/gifts/gift_model.h"

#include "game/season/season_sprites.h"

#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"
#include "engine/text/rich_text.h"
#include "game/chests/reward_response_handler.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/season/season_sprites.h"
#include "game/teams/team_profile.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <cmath>

namespace ZarnGUI {

namespace {

using Zarn::LanguageManager;

double Now() {
    return Zarn::TimeManager::Inst() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
}

/// The season whose pass a season-manual gift shows: the one running when it was made, else the
/// player's own.
std::int32_t PassSeason(const Zarn::TeamGift& gift) {
    const auto seasons = Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>();
    if (const auto* season = seasons->GetSeasonAtGivenTime(static_cast<double>(gift.Time)))
        return season->id;
    const std::int32_t current = Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->GetSeasonId();
    const auto* season = seasons->GetSeasonById(current);
    // If the table does not know the player's season either, its bare number is still used, so the
    // sprite lookup gets an id in every case.
    return season != nullptr ? season->id : current;
}

} // namespace

void GiftModel::SetUp(const Zarn::TeamGift& gift) {
    // The row holds its own copy, because UpdatePerSec needs the gift's remaining time after the
    // caller's reference may be gone.
    _gift = gift;
    id = gift.id;
    const std::int32_t me = Zarn::UserProfile::Inst().PlayerId();
    _privateQuantityProperty.SetValue(gift.Quantity);
    _privateYouAreTycoonProperty.SetValue(gift.TycoonId == me);
    const bool seasonManual = gift.GiftType == Zarn::TeamGift::kSeasonManualGift;
    _privateIsSeasonManualProperty.SetValue(seasonManual);
    if (seasonManual) {
        _privateSMTicketIconProperty.SetValue(Zarn::SeasonSprite(PassSeason(gift), "GoldSeasonBook"));
        const auto misc = Zarn::CfgDataCollection::GetMiscCfgData<Zarn::MiscCfgData>();
        // A season-manual gift shows its shares against the configured total, such as 3 left of
        // 10; other gifts show the number left after a label.
        _privateLeftCountStrProperty.SetValue(
            Zarn::NumberText::Ratio(gift.LeftCount, misc ? misc->SznManTeamGiftCount() : 0));
    } else {
        _privateLeftCountStrProperty.SetValue(LanguageManager::GetValue("GiftLeft") +
                                              LanguageManager::GetLanguageSpace() + std::to_string(gift.LeftCount));
    }
    // The buyer's own gift offers him nothing to take: its state and lines stay as they were.
    if (!YouAreTycoon()) {
        // Having received comes before the count, so a player who took the last share sees his own
        // receipt and not that none is left.
        _privateStateProperty.SetValue(gift.WasReceivedBy(me) ? kReceived
                                       : gift.LeftCount < 1   ? kNoneLeft
                                                              : kCanReceive);
        _privateTycoonNameProperty.SetValue(engine::RichText::Plain(gift.TycoonAilas));
        _privateIsVipProperty.SetValue(gift.IsVip);
        _privateSentTipProperty.SetValue(
            LanguageManager::GetValue(seasonManual ? "GainZidAradSuccessTip" : "SentAGift"));
    }
    const Zarn::TeamMember* buyer =
        gift.IsVip ? Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->GetTeamMember(gift.TycoonId) : nullptr;
    // A buyer who is not found among the team's members gets an end time of 0, so the VIP mark set
    // above is removed by the update below once the server clock is running.
    vipEndTime = buyer != nullptr ? buyer->Vip : 0;
    // The row must be visible before the update, which returns at once for a hidden row. The
    // update may hide it again straight away if the gift has already closed.
    _privateVisibleProperty.SetValue(true);
    UpdatePerSec();
}

void GiftModel::UpdatePerSec() {
    if (!Visible() || !_gift)
        return;
    const double left = _gift->GetLeftTime();
    // The remaining time is held at 0 or above, since a tick can come after the gift has closed;
    // that tick writes zero and then hides the row.
    _privateLeftTimeProperty.SetValue(
        Zarn::TimeFormatter::FormatTime(std::max(left, 0.0), Zarn::TimeFormatter::TimeUnitType::t1));
    // The clock is cut to whole seconds, so a mark ending at 1000 stays through 1000.9 and goes at
    // 1001.
    if (vipEndTime < static_cast<std::int64_t>(Now()))
        _privateIsVipProperty.SetValue(false);
    if (left <= 0.0)
        _privateVisibleProperty.SetValue(false);
}

void GiftModel::OnTapReceive() {
    // The callback captures nothing from the row, so it does not depend on the row still existing
    // when the reply arrives.
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::Client::BlockedRequest("TeamLogic:ReceiveTeamGift", {engine::Value(id)}),
        [](const Zarn::JsonRPCResult& reply) {
            const engine::Value* response = reply.TryGetValue("@rwdResponse");
            if (response == nullptr)
                return;
            // The rewards come as JSON text inside the reply and need a parse of their own; text
            // that does not give an object ends here without a message.
            const auto parsed = engine::Json::TryParse(response->ToString());
            const auto rewards = parsed ? parsed->AsDict() : nullptr;
            if (rewards == nullptr)
                return;
            const engine::Value* type = rewards->Find("@giftType");
            // A missing or unreadable type counts as 0 in this comparison.
            if (type != nullptr && type->TryToInt32().value_or(0) == Zarn::TeamGift::kSeasonManualGift) {
                Zarn::RewardResponseHandler::DisplayGeneralRewardContent(
                    Zarn::RewardResponseHandler::ExtractGeneralRewardItems(rewards.get()));
                return;
            }
            const engine::Value* diamond = rewards->Find("diamond");
            // If the reply names no diamonds, the success tip still appears, with a count of 0.
            TipsMgr::Inst()->Create(
                "ReceiveTeamGiftSuccess", engine::Color::White(),
                {Zarn::NumberText::Count(diamond != nullptr ? diamond->TryToInt32().value_or(0) : 0)});
        });
}

void GiftModel::OnTapInfo() {
    PageMgr::ShowPopPage("PopPage_TeamGiftDetail");
}

void GiftModel::ShowSMBubble() {
    // Rows for other gifts share this handler but have no bubble to show.
    if (!IsSeasonManual())
        return;
    PageParam param;
    param.Set("title", engine::Value(LanguageManager::GetValue("ZidAradGift")));
    param.Set("msg", engine::Value(LanguageManager::GetValue("TapTipGiftPack")));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Auto, &param);
}

} // namespace ZarnGUI
