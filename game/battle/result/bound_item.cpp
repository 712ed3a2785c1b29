/*
 * Answers a tap on a reward, or on a hint after a lost battle, with a bubble. For a reward the id
 * decides the path: one that starts with "chest_" opens the chest bubble by its number, and others
 * are turned into a title and a message for the general bubble. An id that yields neither opens
 * nothing.
 */
#include "game/battle/result/bound_item.h"

#include "game/ui/pages/bubble_direction.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_param.h"

#include <charconv>

namespace ZarnGUI {

namespace {

constexpr float kHintBubbleWidth = 541.0f;
constexpr float kHintBubbleHeight = 336.0f;

} // namespace

BoundItem::BoundItem() {
    _privateTopTextColorProperty.SetValue(engine::Color::White());
    _privateRewardNumColorProperty.SetValue(engine::Color::White());
}

// The table holds language keys rather than texts, so both texts are looked up at each call. An
// unknown id gives two empty strings, which Click takes as nothing to show.
std::pair<std::string, std::string> BoundItem::Explanation(const std::string& resId) {
    using Zarn::LanguageManager;
    static const std::pair<const char*, std::pair<const char*, const char*>> kKeys[] = {
        {"gold", {"Gold", "ResultBubble_Gold"}},
        {"exp", {"Exp", "ResultBubble_Exp"}},
        {"medal", {"Medal", "ResultBubble_Medal"}},
        {"chestStarT", {"Star", "ResultBubble_Stars"}},
        {"moneyT", {"LegionCash", "ResultBubble_LegionCash"}},
        {"T1", {"CostName_T1", "CostDesc_T1"}},
        {"championsLeagueScore", {"KnockOutScore", "KnockOutScore_Des"}},
    };
    for (const auto& [id, keys] : kKeys)
        if (resId == id)
            return {LanguageManager::GetValue(keys.first), LanguageManager::GetValue(keys.second)};
    if (resId == "blueprint_Gray") {
        // One text carries both parts and the first line break splits them: "A\nB\nC" gives the
        // title "A" and the message "B\nC".
        const std::string text = LanguageManager::GetValue("ActRwd_Blueprint");
        const auto lineBreak = text.find('\n');
        if (lineBreak == std::string::npos)
            return {};
        return {text.substr(0, lineBreak), text.substr(lineBreak + 1)};
    }
    return {};
}

void BoundItem::Click() {
    if (resId.empty())
        return;
    if (resId.starts_with("chest_")) {
        // "chest_301" leaves "301". The whole rest must be a number, so "chest_" and "chest_30a"
        // open nothing.
        const std::string number = resId.substr(6);
        std::int32_t chestId = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), chestId);
        if (error != std::errc() || end != number.data() + number.size())
            return;
        PageParam param;
        param.Set("ChestId", engine::Value(chestId));
        // A level below 1 is passed as -1, so the default 0 becomes -1 while 3 stays 3.
        param.Set("LeagueLevel", engine::Value(boxLevel < 1 ? -1 : boxLevel));
        BubbleManager::Inst()->Show("ChestBubble", BubbleDirection::Top, &param);
        return;
    }
    const auto [title, message] = Explanation(resId);
    if (title.empty() || message.empty())
        return;
    PageParam param;
    param.Set("title", engine::Value(title));
    param.Set("msg", engine::Value(message));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Top, &param);
}

void FailHelpContext::Click() {
    PageParam param;
    param.Set("title", engine::Value(Label()));
    param.Set("msg", engine::Value(contentKey));
    param.Set("bodySize", engine::Value(engine::Vector2{kHintBubbleWidth, kHintBubbleHeight}));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Top, &param);
}

} // namespace ZarnGUI
