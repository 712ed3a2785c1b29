/*
 * Binds a blueprint request from a chat message to a row, keeps it current and sends the player's
 * donation. The message gives the starting figures; after that the row reads the squadron's member
 * records, found by the requester's id and the request time. A periodic check stores a refusal
 * reason, and a tap either turns that reason into a tip or takes a blueprint and asks the server.
 * The bubble reads the same member record for the player's own count and waiting time.
 */
#include "game/teams/hub/team_donation_request_item.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/social/chat/chat_message_extensions.h"
#include "game/teams/team_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"

#include <array>

namespace ZarnGUI {

namespace {

using Reads = Zarn::Realtime::ChatMessageExtensions;
using Zarn::DonationProfile;
using Zarn::LanguageManager;
using Zarn::ProfileMgr;

/// The player's own member record in his squadron, which the donation rules are asked of; none
/// between leaving a squadron and the next team record.
Zarn::TeamMember* MyMember() {
    // The result points into the squadron's member map, so callers look it up again for each use
    // rather than keep it, and must handle null.
    const auto team = ProfileMgr::Get<Zarn::TeamProfile>();
    const auto found = team->TeamMembers.find(Zarn::UserProfile::Inst().id());
    return found != team->TeamMembers.end() ? &found->second : nullptr;
}

// A plane missing from the table counts as category C, so names, limits and gold can still be
// looked up.
Zarn::PlaneCategory CategoryOf(const std::string& planeCode) {
    const auto info = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    return info ? info->Category : Zarn::PlaneCategory::C;
}

std::string CategoryName(const std::string& planeCode) {
    return std::string(Zarn::PlaneCategoryName(CategoryOf(planeCode)));
}

/// The rank the donation rules read, as they read it.
std::int32_t PlayerRank() {
    return ProfileMgr::Get<Zarn::MedalProfile>()->GetMilitaryRank();
}

/// The tip of each refusal of the rules, and what it is formatted with.
struct RefusalTip {
    std::int32_t reason;
    const char* key;
};
// A reason not listed here, 0 included, brings up no tip, and the tap goes on to the donation
// itself.
constexpr std::array kRefusalTips{
    RefusalTip{DonationProfile::kOwnRequest, "CanotDonateSelf"},
    RefusalTip{DonationProfile::kNewMember, "NewerCanotDonate"},
    RefusalTip{DonationProfile::kPeriodUsedUp, "DonateLater"},
    RefusalTip{DonationProfile::kCategoryNotAllowed, "CanotDonateYet"},
    RefusalTip{DonationProfile::kExceedsAllowance, "CanotDonateToday"},
    RefusalTip{DonationProfile::kRequestLimitReached, "DonateLimit"},
    RefusalTip{DonationProfile::kNoBlueprint, "HaveNoEnoughBp"},
};

// The category refusals name the plane's category, and the request limit gives the number for the
// player's rank and that category. The other tips take no arguments.
std::vector<std::string> RefusalArgs(std::int32_t reason, const std::string& planeCode) {
    switch (reason) {
    case DonationProfile::kCategoryNotAllowed:
    case DonationProfile::kExceedsAllowance:
        return {CategoryName(planeCode)};
    case DonationProfile::kRequestLimitReached:
        return {std::to_string(Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>()->GetBpDonateLimit(
            PlayerRank(), CategoryOf(planeCode)))};
    default:
        return {};
    }
}

// Without a member record the text is that of zero seconds.
std::string CoolingText(Zarn::TeamMember* member) {
    const std::int64_t seconds = member != nullptr ? member->DonationProfile.DonationCoolingTime() : 0;
    return Zarn::TimeFormatter::FormatTime(static_cast<double>(seconds), Zarn::TimeFormatter::TimeUnitType::t1);
}

} // namespace

// With a null message the row is made visible but keeps its earlier contents.
void TeamDonationRequestItem::SetUp(const std::shared_ptr<engine::ValueDict>& message) {
    SetVisible(true);
    if (message == nullptr)
        return;
    Init();
    _requesterId = Reads::ReadOrDefault<std::int32_t>(*message, "SenderId", 0);
    _msg.SetValue(Reads::ReadOrDefault(*message, "TextContent", ""));
    const bool vip = Reads::ReadOrDefault(*message, "IsVip", false);
    _isVip.SetValue(vip);
    _requestTime = Reads::ReadOrDefault<std::int64_t>(*message, "RequestTime", 0);
    _planeCode = Reads::ReadOrDefault(*message, "PlaneCode", "");
    _privatePlaneIconProperty.SetValue(Zarn::UIDataUtils::GetBlueprintPlaneTexturePath(_planeCode));
    // Must come before the name and the sentence below, which both ask IsMe().
    SetIsMe(_requesterId == Zarn::UserProfile::Inst().PlayerId());
    _alias.SetValue(IsMe() ? LanguageManager::GetValue("YOU") : Reads::ReadOrDefault(*message, "SenderAlias", ""));
    _aliasType.SetValue(PageHepler::GetAliasType(vip, Reads::ReadOrDefault(*message, "SMT", false)));
    // Must be set before SetReceiveNum, which works out the progress from it.
    _limit = Reads::ReadOrDefault<std::int32_t>(*message, "Limit", 0);
    // The sentence goes on from the name above it, so one's own request takes the verb's own form.
    _privateDonationMsgProperty.SetValue(LanguageManager::GetValue(
        IsMe() ? "DonationRequestMine" : "DonationRequestNow",
        engine::Value(LanguageManager::GetValue("BpType", engine::Value(CategoryName(_planeCode)))),
        engine::Value(Zarn::LocalizeUtils::GetPlaneShortName(_planeCode))));
    SetReceiveNum(Reads::ReadOrDefault<std::int32_t>(*message, "ReceiveNum", 0));
    // A row bound to another request checks the rules at once.
    _lastRefresh = -1.0;
}

void TeamDonationRequestItem::SetReceiveNum(std::int32_t receiveNum) {
    _received = receiveNum;
    _privateProgressTextProperty.SetValue(Zarn::NumberText::Ratio(receiveNum, _limit));
    // A limit of 0 gives an empty bar instead of a division by zero; 3 received of 10 gives 0.3.
    _privateProgressProperty.SetValue(_limit > 0 ? static_cast<float>(receiveNum) / static_cast<float>(_limit) : 0.0f);
}

// If the requester is no longer among the members, the row keeps its last figures.
void TeamDonationRequestItem::FollowRecord() {
    const auto team = ProfileMgr::Get<Zarn::TeamProfile>();
    const auto found = team->TeamMembers.find(_requesterId);
    if (found == team->TeamMembers.end())
        return;
    // An unchanged count returns early too, so the properties are not written again on each frame.
    const Zarn::DonationRequestProfile& request = found->second.DonationRequestProfile;
    // A later request of the same mate is another row's.
    if (request.RequestTime != _requestTime || request.ReceiveNum == _received)
        return;
    SetReceiveNum(request.ReceiveNum);
}

void TeamDonationRequestItem::OnFrame() {
    TextMsgItem::OnFrame();
    FollowRecord();
    const double now = engine::Time::GameTime();
    // A negative last time forces a check. Otherwise more than the interval must pass: after a
    // check at 10.0, a frame at 10.5 still waits and one at 10.6 checks.
    if (_lastRefresh >= 0.0 && now - _lastRefresh <= kRefreshSeconds)
        return;
    _lastRefresh = now;
    Refresh();
}

void TeamDonationRequestItem::Refresh() {
    FollowRecord();
    Zarn::TeamMember* me = MyMember();
    // Cleared first because the rules are not asked when there is no member record; an old reason
    // would otherwise stay and pick the tip on the next tap.
    _reason = 0;
    const bool allowed =
        me != nullptr && me->DonationProfile.CanDonation(_requesterId, _requestTime, _planeCode, _reason);
    _privateCanDonationProperty.SetValue(allowed && !IsMe());
    const auto levels = ProfileMgr::PlaneLevelProfile();
    // The need is that of the player's own level of this plane, not the requester's.
    const std::int32_t need = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneUpgradeCfgData>()->GetUpgradeBlueprint(
        _planeCode, levels->GetPlaneLevel(_planeCode));
    _privateBlueprintCountProperty.SetValue(
        engine::Format("{0}{1} / {2}", LanguageManager::GetValue("YouOwn") + LanguageManager::GetLanguageSpace(),
                       ProfileMgr::BlueprintProfile()->GetOwnBlueprint(_planeCode), need));
    // CanDonation() reads the property set above, so this has to follow it.
    const bool coolingDown = !CanDonation() && !IsMe() && _reason == DonationProfile::kPeriodUsedUp;
    _privateNeedCoolDownProperty.SetValue(coolingDown);
    if (coolingDown)
        _privateDonationCoolingTimeProperty.SetValue(CoolingText(me));
}

// The reason dates from the last check, so it only picks the tip. Whether a blueprint is given is
// decided by what Donation returns now.
void TeamDonationRequestItem::OnTapDonation() {
    engine::Log::Info("TeamDonationRequestItem: donate, reason " + std::to_string(_reason));
    for (const RefusalTip& tip : kRefusalTips) {
        if (tip.reason == _reason) {
            TipsMgr::Inst()->Create(tip.key, engine::Color{1, 0, 0, 1}, RefusalArgs(_reason, _planeCode));
            return;
        }
    }
    Zarn::TeamMember* me = MyMember();
    if (me == nullptr || !me->DonationProfile.Donation(_planeCode, _requesterId, _requestTime))
        return;
    // The stock as it stands after the blueprint was taken off; a failure gives it back only if
    // the server has not sent the stock since.
    const auto blueprints = ProfileMgr::BlueprintProfile();
    // Read after the donation and before the request, so that any later load shows up as a
    // different count.
    const std::uint64_t stockLoads = blueprints->LoadCount();
    // The reply handler works on copies and doesn't capture the row, which may show another
    // request by the time the answer arrives.
    const std::string plane = _planeCode;
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::Client::BlockedRequest("TeamLogic:Donation",
                                     {engine::Value(plane), engine::Value(_requesterId), engine::Value(_requestTime)}),
        [plane, stockLoads](const Zarn::JsonRPCResult& reply) {
            if (!reply.Success()) {
                PutBackAfterRefusal(*ProfileMgr::BlueprintProfile(), plane, stockLoads);
                return;
            }
            // A successful reply that names no plane shows no gold tip. The gold follows the
            // category of the plane named in the reply, not of the copy taken above.
            const engine::Value* given = reply.TryGetValue("DonatePlaneCode");
            if (given == nullptr)
                return;
            const std::int32_t gold = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneUpgradeCfgData>()->GetDonationGold(
                CategoryOf(given->ToString()));
            // The tip's text is made here, so it goes to the tip as it stands rather than as a key.
            if (TextTipData* tip = TipsMgr::Inst()->TipData())
                tip->Restart("+" + LanguageManager::GetValue("DonationGoldReward", Zarn::NumberText::Count(gold)),
                             TipsMgr::MapColor(engine::Color::White()));
        });
    // Shows the reduced stock and the new reason at once instead of at the next periodic check.
    Refresh();
}

void TeamDonationRequestItem::PutBackAfterRefusal(Zarn::BlueprintProfile& stock, const std::string& planeCode,
                                                  std::uint64_t loadsAtDonation) {
    // With 7 loads at the donation and still 7 now, one blueprint is added; with 8 the stock is
    // left alone, as adding would count it twice.
    if (stock.LoadCount() == loadsAtDonation)
        stock.AddBlueprint(planeCode, 1);
}

void TeamDonationRequestItem::OnTapInfo() {
    BubbleManager::Inst()->Show("DonationDataBubble", BubbleDirection::Top);
}

void DonationDataBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    // The first call has no delay, so the bubble doesn't wait a second for its figures.
    InvokeRepeating("UpdatePerSec", 0.0f, 1.0f, [this] { UpdatePerSec(); });
}

void DonationDataBubble::OnDismiss(bool destroyed) {
    AbstractBubble::OnDismiss(destroyed);
    // The repeating call captures this bubble, so it must not go on after the bubble is dismissed.
    CancelInvoke("UpdatePerSec");
}

// Without a member record the count reads as 0 against the rank's allowance.
void DonationDataBubble::UpdatePerSec() {
    Zarn::TeamMember* me = MyMember();
    const std::int32_t allowance =
        Zarn::CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>()->GetDonateLimit(PlayerRank());
    _privateDonationCountProperty.SetValue(
        Zarn::NumberText::Ratio(me != nullptr ? me->DonationProfile.DonationNum : 0, allowance));
    _privateCoolingTimeProperty.SetValue(CoolingText(me));
}

} // namespace ZarnGUI
