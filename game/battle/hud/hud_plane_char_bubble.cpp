/*
 * Turns a strip item into the text of its bubble. OnBringIn takes the item from the page parameter
 * and hands it to Refersh, which fills the bound properties and asks getCharBubbleMsg for the
 * description. Refersh also records the character id and plane hash code, which the HUD page
 * compares with its records to find the one that belongs to the open bubble.
 */
#include "game/battle/hud/hud_plane_char_bubble.h"

#include "engine/base/formatter.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/hud/hud_battle_state.h"
#include "game/battle/hud/hud_plane_char_item.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/time/time_formatter.h"
#include "game/planes/characters/plane_char_enums.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_param.h"

#include <vector>

namespace ZarnGUI {

namespace {

using Zarn::LanguageManager;

// Takes an engine::Value so that texts and the integer meet count share one path: 7 becomes
// "<color=#AF6709FF>7</color>".
std::string Coloured(const engine::Value& value) {
    return engine::Format(HudPlaneCharBubble::kValueColour, value);
}

} // namespace

// Without a player plane or its manager the answer is false, so every record then counts as
// another plane's.
bool HudPlaneCharBubble::IsLocalPlane(std::uint8_t hashCode) {
    const Zarn::PlayerPlaneAction* plane = Zarn::HudBattleState::PlayerPlane();
    return plane != nullptr && plane->Manager && plane->Manager->HashCode == hashCode;
}

std::string HudPlaneCharBubble::LeftTimeText(double seconds) {
    return LanguageManager::GetValue("LeftIn") +
           Zarn::TimeFormatter::FormatTime(seconds, Zarn::TimeFormatter::TimeUnitType::t1);
}

void HudPlaneCharBubble::OnCreate() {
    AbstractBubble::OnCreate();
}

void HudPlaneCharBubble::OnBringIn() {
    // This bubble opens below its item unless asked otherwise.
    if (!Param.ContainsKey("direction"))
        Param.Set("direction", engine::Value(static_cast<std::int32_t>(BubbleDirection::Bottom)));
    // The default direction is put in Param before this call so that the base method already finds
    // it there.
    AbstractBubble::OnBringIn();
    Refersh(Param.TryGet<std::shared_ptr<Zarn::HudPlaneCharItem>>("model"));
}

void HudPlaneCharBubble::Refersh(const std::shared_ptr<Zarn::HudPlaneCharItem>& item) {
    if (!item)
        return;
    const Zarn::PlaneCharPropertyItem& record = item->PlaneCharPropertyItem;
    // An inactive record keeps these defaults: it shows zero seconds and counts as untimed,
    // whatever its own IgnoreTime says.
    double secondsLeft = 0.0;
    bool ignoreTime = true;
    if (record.Active) {
        secondsLeft = record.LeftTime();
        ignoreTime = record.IgnoreTime;
    }
    // The HUD page compares this id with record ids, so a table row must carry the id it was
    // looked up by. The title and message are built after it is set.
    CharFullTypeId = item->PlaneCharacter ? item->PlaneCharacter->CharFullTypeId : record.CharFullTypeId;
    PlaneHashCode = record.PlaneHashCode;
    _privateTitleProperty.SetValue(Zarn::UIDataUtils::GetPlaneCharName(CharFullTypeId));
    _privateIgnoreTimeProperty.SetValue(ignoreTime);
    _privateLeftTimeProperty.SetValue(LeftTimeText(secondsLeft));
    _privateMsgProperty.SetValue(getCharBubbleMsg(*item));
}

std::string HudPlaneCharBubble::getCharBubbleMsg(const Zarn::HudPlaneCharItem& item) {
    const Zarn::PlaneCharPropertyItem& record = item.PlaneCharPropertyItem;
    const Zarn::PlaneCharacter* row = item.PlaneCharacter.get();
    const std::string fullTypeId = row != nullptr ? row->CharFullTypeId : record.CharFullTypeId;
    const bool ownPlane = IsLocalPlane(record.PlaneHashCode);

    const bool sharedWithTeam =
        row != nullptr &&
        row->PlaneCharDispType == static_cast<std::int32_t>(Zarn::PlaneCharDispType::SelfAlways_TeamTrigger);
    const std::string format = sharedWithTeam ? Zarn::UIDataUtils::GetPlaneCharAddrDesInGame(fullTypeId, ownPlane)
                                              : Zarn::UIDataUtils::GetPlaneCharAddrDesInGame(fullTypeId);

    std::string first = record.GetValue01Value2UI();
    std::string second = record.GetValue02Value2UI();
    // The values of a disabled character are masked on other planes only; the player still sees
    // their own.
    if (record.Disabled && !ownPlane)
        first = second = "*";
    const bool countsMeets = row != nullptr && row->NeedCalcMeetCnt();
    const bool twoValues = row != nullptr && row->NeedDispTwoAttr2UI();
    // The order here decides which place in the description each value fills. With two values and
    // a meet count they are {0}, {1} and {2}; with one value the count moves up to {1}.
    std::vector<engine::Value> values{engine::Value(Coloured(first))};
    if (twoValues)
        values.emplace_back(Coloured(second));
    if (countsMeets)
        values.emplace_back(Coloured(record.MeetCnt));
    try {
        return engine::Formatter::Format(format, values);
    } catch (const std::exception&) {
        // A description with more places than its character fills is shown as written.
        return format;
    }
}

} // namespace ZarnGUI
