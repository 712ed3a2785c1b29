// The mail page's texts: how long ago a mail came, a battle report's title and text, the reward
// lines of attachments, and the warnings shown before receiving them.
#include "game/mail/mail_page.h"

#include "engine/base/number_parse.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/date_text.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ZarnGUI {

namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kMonth = 30 * kDay;
constexpr const char* kReportTimeFormat = "HH:mm";

using Language = Zarn::LanguageManager;

// Empty pieces are kept, so "a,,b" gives "a", "" and "b". Even an empty text gives one piece,
// which lets CheckAttachment read fields[0] without a size check.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Nothing is sorted, so rewards keep the order in which their keys first came, and a repeated key
// only raises its amount.
void Add(MailPage::RewardDic& dic, const std::string& key, std::int32_t amount) {
    const auto found = std::ranges::find(dic, key, &std::pair<std::string, std::int32_t>::first);
    if (found != dic.end())
        found->second += amount;
    else
        dic.emplace_back(key, amount);
}

bool Contains(const MailPage::RewardDic& dic, const std::string& key) {
    return std::ranges::find(dic, key, &std::pair<std::string, std::int32_t>::first) != dic.end();
}

} // namespace

// Below a month, the largest unit that fits is shown with its whole count: an age of 7300 seconds
// gives "HoursAgo" with 7300 / 3600 = 2. The tests must run from the largest unit down, since a
// day also passes the hour test.
std::string MailPage::GetMailItemTime(std::int64_t createTime) {
    const double now = Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
    // A mail stamped ahead of the clock would have a negative age; the floor of 0 shows it as just
    // arrived.
    const std::int64_t age = std::max<std::int64_t>(static_cast<std::int64_t>(now) - createTime, 0);
    if (age >= kMonth)
        return Language::GetValue("MonthsAgo", 1);
    if (age >= kDay)
        return Language::GetValue("DaysAgo", age / kDay);
    if (age >= kHour)
        return Language::GetValue("HoursAgo", age / kHour);
    if (age > kMinute)
        return Language::GetValue("MinutesAgo", age / kMinute);
    return Language::GetValue("JustNow");
}

// Modes are matched by exact number. One that is not in the table gets the "Null" text, so a new
// mode needs its own pair here.
std::string MailPage::GetBattleReportTitle(std::int32_t gameModeId) {
    static constexpr std::array<std::pair<std::int32_t, const char*>, 8> kTitles{{
        {1, "EmailTitle_1V1"},
        {2, "EmailTitle_2V2"},
        {3, "EmailTitle_4V4"},
        {51, "EmpireWar"},
        {1001, "BATitle_C_2v2"},
        {1002, "BATitle_B_2v2"},
        {1003, "BATitle_A_2v2"},
        {1004, "BATitle_S_2v2"},
    }};
    for (const auto& [mode, key] : kTitles)
        if (mode == gameModeId)
            return Language::GetValue(key);
    return Language::GetValue("Null");
}

std::string MailPage::GetBattleReportContent(const Zarn::BattleReport& report) {
    const Zarn::BattleReportDetailParser detail(report.ResultDetail);
    static constexpr std::array<const char*, 3> kPassive{"InactiveFight", "InactiveDisconnect",
                                                         "InactiveHangOutAndDisconnect"};
    const std::int32_t passive = detail.PassiveAct();
    // The result in the list's own words; a battle flown without a fault names none.
    std::string result;
    std::string reason;
    // Won and lost build the reason's key from the cause: cause 3 after a win looks up
    // "Battle_Win_3". Any other result number leaves both texts empty, and their labels are still
    // printed.
    if (report.GameResult == 1) {
        result = Language::GetValue("MailResult_Won");
        reason = Language::GetValue("Battle_Win_" + std::to_string(detail.Cause()));
    } else if (report.GameResult == 0) {
        result = Language::GetValue("MailResult_Draw");
        reason = Language::GetValue("Battle_Draw");
    } else if (report.GameResult == -1) {
        result = Language::GetValue("MailResult_Lost");
        reason = Language::GetValue("Battle_Lose_" + std::to_string(detail.Cause()));
    }
    const std::int64_t stamp = detail.Timestamp() != 0 ? detail.Timestamp() : report.CreateAt;
    std::string time;
    if (Zarn::TimeManager::Exist()) {
        const engine::DateTime at = Zarn::TimeManager::Inst()->TimestampToClientTrustyTime(static_cast<double>(stamp));
        time = Zarn::DateText::DayShort(at) + " " + at.ToString(kReportTimeFormat);
    }
    const std::array<std::pair<const char*, std::string>, 8> lines{{
        {"BRP_Mode", GetBattleReportTitle(report.GameMode)},
        {"BRP_Time", time},
        {"BRP_Result", result},
        {"BRP_Kills", Zarn::NumberText::Count(detail.KillCount())},
        {"BRP_Deaths", Zarn::NumberText::Count(detail.DestroyCount())},
        {"BRP_Damage", Zarn::NumberText::Count(detail.Damage())},
        {"BRP_Reason", reason},
        {"BRP_Reward", GetMailRewardStr(detail.Reward())},
    }};
    std::string text;
    for (const auto& [label, value] : lines)
        text += Language::GetAddColonValue(label) + value + "\n";
    // PassiveAct counts from 1 and the array from 0, so 2 picks kPassive[1], "InactiveDisconnect".
    // The range test keeps 0 and unknown numbers from indexing outside the array.
    if (passive >= 1 && passive <= static_cast<std::int32_t>(kPassive.size()))
        text += Language::GetAddColonValue("BRP_Inactive") + Language::GetValue(kPassive[passive - 1]) + "\n";
    return text;
}

// Merges the attachments of several mails into one entry per key: "a:5,b:2" and "a:3" give a 8 and
// b 2. An entry that does not parse is skipped alone.
MailPage::RewardDic MailPage::GetMailRewardDic(const std::vector<std::string>& attachments) {
    RewardDic dic;
    for (const std::string& attachment : attachments) {
        if (attachment.empty())
            continue;
        for (const std::string& entry : Split(attachment, ',')) {
            // The last colon splits the entry, so a key may hold colons itself: "a:b:5" is key
            // "a:b" with amount 5.
            const std::size_t colon = entry.rfind(':');
            if (colon == std::string::npos)
                continue;
            const std::string key = entry.substr(0, colon);
            const std::int32_t amount = engine::NumberParse::TryParseInt32(entry.substr(colon + 1)).value_or(0);
            if (amount <= 0)
                continue;
            // The number after the dash becomes the stored value; the amount only had to be above
            // 0. "VIP-3:1" is stored as "VIP-3" with 3. A level that does not parse is stored as
            // 0, which the list text leaves out.
            const std::size_t dash = key.find('-');
            if (dash != std::string::npos && key.substr(0, dash) == "VIP") {
                // A VIP reward is a level, not an amount: the level once, however many mails bring it.
                if (!Contains(dic, key))
                    dic.emplace_back(key, engine::NumberParse::TryParseInt32(key.substr(dash + 1)).value_or(0));
                continue;
            }
            Add(dic, key, amount);
        }
    }
    return dic;
}

// The name lookup takes a reward item, so each pair is put back into "key:value" form first. An
// empty list gives an empty text here, while the overload for a reward string gives the "Null"
// text.
std::string MailPage::GetMailRewardStr(const RewardDic& rewards) {
    std::string text;
    for (const auto& [key, value] : rewards) {
        if (value == 0)
            continue;
        text += Zarn::LocalizeUtils::GetRewardResName(Zarn::RewardContentItem(key + ":" + std::to_string(value))) +
                " " + Zarn::NumberText::Amount(value) + ",";
    }
    if (!text.empty())
        text.pop_back();
    return text;
}

std::string MailPage::GetMailRewardStr(const std::string& reward) {
    std::string text;
    if (!reward.empty()) {
        for (const Zarn::RewardContentItem& item : Zarn::CfgDataUtils::ParseRewardList(reward))
            if (item.amount > 0)
                text +=
                    Zarn::LocalizeUtils::GetRewardResName(item) + " " + Zarn::NumberText::Amount(item.amount) + ", ";
    }
    // The separator is two characters long, so one pop_back would leave the comma behind. The
    // empty test must come before back().
    while (!text.empty() && (text.back() == ',' || text.back() == ' '))
        text.pop_back();
    return text.empty() ? Language::GetValue("Null") : text;
}

// Sorts out the rewards that need a warning, then wraps onSuccess in dialogs from the inside out.
// What is added last is shown first: owned planes, then the storage hint or the lab warning. With
// nothing to warn about, onSuccess runs at once.
void MailPage::CheckAttachment(const RewardDic& attachment, Action onSuccess) {
    RewardDic lab;
    RewardDic ownedPlanes;
    RewardDic returns;
    bool hasLab = false;
    bool hasOwned = false;
    bool storageFull = false;
    std::int32_t equipment = 0;
    const bool labOpen = Zarn::GameFuncMgr::IsLabOpened();
    for (const auto& [key, amount] : attachment) {
        if (amount < 1)
            continue;
        const std::vector<std::string> fields = Split(key, '-');
        const std::string& kind = fields[0];
        if (kind == "FJ") {
            // The third field is the plane's id: "FJ-1-p7" asks about "p7". The size test must
            // stay in front, because fields[2] is read right after it.
            if (fields.size() < 3 || !Zarn::ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneOwned(fields[2]))
                continue;
            Add(ownedPlanes, key, amount);
            // Returns are summed by cost type: 2 of a plane with a cost value of 300 add 600.
            // Without plane info the plane is still listed, with no return.
            if (const auto info = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(fields[2]))
                Add(returns, info->ReCost.CostType, amount * info->ReCost.CostValue);
            hasOwned = true;
        } else if (kind == "LJ" || kind == "MK") {
            if (!labOpen) {
                Add(lab, key, amount);
                hasLab = true;
            }
        } else if (kind == "E") {
            if (!labOpen) {
                Add(lab, key, amount);
                hasLab = true;
            }
            // The storage is tested with the running total: entries of 3 and 4 are tested as 3,
            // then 7. Once set, the flag stays set.
            equipment += amount;
            if (!storageFull)
                storageFull = Zarn::ProfileMgr::EquipProfile()->IsStorageFull(equipment);
        }
    }
    Action chain = std::move(onSuccess);
    if (hasLab) {
        const std::string message = Language::GetValue("MailRewardConfirmMsg1", GetMailRewardStr(lab));
        // The capture takes the chain before the assignment replaces it, so Ok leads to the
        // earlier step and not back to this dialog.
        chain = [message, inner = chain] { DialogPage::Show("Tip", message, "", "Cancel", {}, "Ok", inner); };
    }
    if (storageFull) {
        // Replaces the chain instead of wrapping it, so with full storage neither the lab warning
        // nor onSuccess follows. The lab's state is asked again when the button is pressed, as it
        // may have changed since.
        chain = [] {
            DialogPage::Show("Tip", "EquipStorageLimitHint", "", "ForwardNow", [] {
                if (Zarn::GameFuncMgr::IsLabOpened()) {
                    PageHepler::ToLabPage();
                    return;
                }
                TipsMgr::Inst()->Create("LabUnlockTip", engine::Color{0, 0, 0, 0},
                                        {std::to_string(Zarn::GameFuncMgr::LabLimit())});
            });
        };
    }
    if (hasOwned) {
        const std::string message =
            Language::GetValue("MailRewardConfirmMsg2", GetMailRewardStr(ownedPlanes), GetMailRewardStr(returns));
        chain = [message, inner = chain] { DialogPage::Show("Tip", message, "", "Ok", inner); };
    }
    if (chain.IsSet())
        chain();
}

} // namespace ZarnGUI
