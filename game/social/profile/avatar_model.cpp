/*
 * Holds what one avatar cell shows and does on a tap, both for the ordinary groups and for
 * season-manual avatars. A set-up call stores the id and then runs a refresh, which works out the
 * bound properties from the avatar table and the player's profiles. The refresh can be repeated at
 * will, since it keeps no state of its own beyond those properties. Taps send a request or open a
 * popup and leave the properties alone, so a change shows at the next refresh.
 */
#include "game/social/profile/avatar_model.h"

#include "engine/base/number_parse.h"
#include "engine/reflect/function_value.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/season/season_manual_profile.h"
#include "game/social/profile/avatar_cfg_data.h"
#include "game/social/profile/avatar_profile.h"
#include "game/store/vip/vip_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/rule_tips.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

/// A season-manual avatar of id 100 + n belongs to season n.
constexpr std::int32_t kSeasonAvatarBase = 100;

/// The clock bubble's message, asked for again every second while the bubble is up.
class ClockMessage final : public engine::FunctionValue {
public:
    ClockMessage(std::string id, std::string line) : _id(std::move(id)), _line(std::move(line)) {}
    // The remaining time is read anew on each call, so the text counts down. With no time left the
    // result is an empty value.
    engine::Value Call(std::span<const engine::Value>) const override {
        const double left = Zarn::ProfileMgr::Get<Zarn::AvatarProfile>()->GetRemainSeconds(_id);
        if (left <= 0.0)
            return {};
        return engine::Value(_line + "\n\n" + Zarn::LanguageManager::GetValue("RemainingTime") + ": " +
                             Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1));
    }

private:
    std::string _id;
    std::string _line;
};

/// Whether the player wears that avatar: one without a valid avatar of his own wears the first,
/// as his portrait shows it.
bool Worn(const std::string& id) {
    const std::string& worn = Zarn::UserProfile::Inst().UserAvatar();
    // A worn text that is no integer, such as "abc", makes id "1" the match and no other.
    return id == (engine::NumberParse::TryParseInt32(worn) ? worn : std::string("1"));
}

} // namespace

void AvatarModel::SetUp(const std::string& id, int borderIndex) {
    _avatarId = id;
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(id));
    _privateBorderIndexProperty.SetValue(borderIndex);
    // Has to follow the assignment of _avatarId, by which the refresh looks everything up.
    RefreshOwnState();
}

bool AvatarModel::RefreshOwnState() {
    const auto avatars = Zarn::ProfileMgr::Get<Zarn::AvatarProfile>();
    const auto info = Zarn::CfgDataCollection::Get<Zarn::AvatarCfgData>()->GetAvatarInfo(_avatarId);
    const bool timed = info && info->isTimeLimited;
    // For a time-limited avatar owning it and showing its clock are the same condition; an expired
    // one has a negative remainder and so loses both at once.
    const bool running = timed && avatars->GetRemainSeconds(_avatarId) > 0.0;
    _privateOwnProperty.SetValue(timed ? running : avatars->IsOwn(_avatarId));
    _privateShowClockProperty.SetValue(running);
    _privateSelectedProperty.SetValue(Worn(_avatarId));
    // A locked avatar says what it takes: VIP for an advanced one the player cannot buy yet,
    // otherwise its price.
    const bool vipOnly =
        info && info->type == Zarn::AvatarType::Advanced && !Zarn::ProfileMgr::Get<Zarn::VipProfile>()->IsVip();
    const Zarn::ResCost price = info && info->price ? *info->price : Zarn::ResCost();
    _privateNeedsVipProperty.SetValue(vipOnly);
    // A VIP-only or time-limited avatar shows no price even if its row has one. The value and icon
    // below are still set from the row, so it is this flag that tells whether to show them.
    _privateHasPriceProperty.SetValue(!vipOnly && !timed && price.CostValue > 0);
    _privatePriceValueProperty.SetValue(price.CostValue);
    _privatePriceIconProperty.SetValue(price.CostValue > 0 ? Zarn::UIDataUtils::GetCostSprite(price.CostType, false)
                                                           : std::string());
    return running;
}

void AvatarModel::Click() {
    const auto avatars = Zarn::ProfileMgr::Get<Zarn::AvatarProfile>();
    if (!avatars->IsOwn(_avatarId)) {
        const auto info = Zarn::CfgDataCollection::Get<Zarn::AvatarCfgData>()->GetAvatarInfo(_avatarId);
        // The same test as in RefreshOwnState, so that the tap agrees with the VIP label on the
        // cell; change both together.
        if (info && info->type == Zarn::AvatarType::Advanced && !Zarn::ProfileMgr::Get<Zarn::VipProfile>()->IsVip()) {
            TipsMgr::Inst()->Create("NeedVIP", engine::Color::Clear());
            return;
        }
        PageMgr::ShowPopPage("PopPage_BuyAvatar", PageParam::Hash("id", _avatarId).get());
        return;
    }
    // Tapping the avatar already stored as worn sends nothing. The selected mark is not set here
    // but follows UserAvatar at the next refresh.
    if (_avatarId != Zarn::UserProfile::Inst().UserAvatar())
        Zarn::AsyncRPCExtensions::OnRequestCompleted(Zarn::AvatarProfile::ChangeAvatar(_avatarId), {});
}

void AvatarModel::OnTapClock() {
    // The first line of the localized text becomes the bubble's title and the second heads its
    // message; a missing line is left empty.
    const std::vector<std::string> lines =
        RuleTipsFactory::SplitLines(Zarn::LanguageManager::GetValue("ActRwd_Avatar" + _avatarId));
    const std::string title = lines.empty() ? std::string() : lines[0];
    const std::string second = lines.size() > 1 ? lines[1] : std::string();
    // The message keeps its own copies of the id and the line, so it does not depend on this model
    // staying alive.
    auto message = std::make_shared<ClockMessage>(_avatarId, second);
    BubbleManager::Inst()->Show(
        "GeneralBubble", BubbleDirection::Top,
        PageParam::Hash("title", title, "getMsgFunc", std::shared_ptr<engine::FunctionValue>(message)).get());
}

void SeasonManualAvatarModel::SetUpSeason(const std::string& id) {
    _avatarId = id;
    // Holds the whole id number, such as 105; the base is taken off when the season is compared.
    _seasonId = engine::NumberParse::TryParseInt32(id).value_or(0);
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(id));
    RefreshSeasonState();
}

void SeasonManualAvatarModel::RefreshSeasonState() {
    _privateOwnProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::AvatarProfile>()->IsOwn(_avatarId));
    _privateSelectedProperty.SetValue(Worn(_avatarId));
    // Id 105 belongs to season 5 and counts as opened from season 5 on, so avatars of past seasons
    // stay opened.
    _privateOpenedProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>()->GetSeasonId() >=
                                    _seasonId - kSeasonAvatarBase);
}

} // namespace ZarnGUI
