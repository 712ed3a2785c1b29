// The HUD page's strip of plane characters: one item per active character of the local player's
// plane, refreshed by the plane's broadcasts, with the masks ticking down every second and a bubble
// that describes the tapped character.

#include "engine/base/log.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/hud/hud_page.h"
#include "game/battle/hud/hud_plane_char_bubble.h"
#include "game/battle/hud/hud_plane_char_item.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/game_mode.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/characters/battle/plane_char_property.h"
#include "game/planes/characters/plane_char_enums.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/page_param.h"

#include <algorithm>
#include <cctype>

namespace Zarn {

namespace {

// StartPlaneCharTimer and StopPlaneCharTimer must go on sharing this key, or the repeating call
// could not be cancelled.
constexpr const char* kPlaneCharTimer = "RefershPlaneCharLeftTime";

// Builds the icon name from the upper-cased type id: a type id of "ab1" gives "Icon_GM_AB1".
std::string IconOf(const std::string& fullTypeId) {
    std::string typeId = PlaneCharacterCfgData::GetTypeIdByFullTypeId(fullTypeId);
    std::transform(typeId.begin(), typeId.end(), typeId.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "Icon_GM_" + typeId;
}

} // namespace

// The pointer still names the last tapped bubble after that bubble has closed, so the manager must
// also be showing something, and that something must be this same bubble.
bool HUDPage::BubbleShown() const {
    if (!hudPlaneCharBubble || !ZarnGUI::BubbleManager::Exist())
        return false;
    const ZarnGUI::BubbleManager* bubbles = ZarnGUI::BubbleManager::Inst();
    return bubbles->bubbleShown && bubbles->CurrentBubble.Get() == hudPlaneCharBubble.Get();
}

bool HUDPage::BubbleShownFor(const std::string& fullTypeId) const {
    return BubbleShown() && hudPlaneCharBubble->CharFullTypeId == fullTypeId;
}

// Reconciles the strip with the record list by position: item i is overwritten with record i, and
// surplus items are removed at the end. A null property or the tutorial leaves the strip
// untouched.
void HUDPage::RefreshPlaneChars(PlaneCharProperty* property) {
    if (gameMode == GameMode::Tutorial || property == nullptr)
        return;
    engine::Log::Info("HUD 界面准备显示 飞行特性信息 " + property->ToJson());
    std::string shownId;
    // Means "the open bubble has not found its record yet". It is cleared by the first match in
    // the loop; if it is still set afterwards, the bubble is closed.
    bool bubbleLeft = false;
    if (BubbleShown()) {
        shownId = hudPlaneCharBubble->CharFullTypeId;
        bubbleLeft = true;
    }
    // Has to come before the loop, where a record's index picks its item. Without a plane the
    // records keep the order they came in.
    if (PlayerPlaneAction* plane = Plane(); plane != nullptr && plane->Manager)
        property->Sort(plane->PlaneCode, plane->Manager->HashCode);

    const auto table = CfgDataCollection::GetTextCfg<PlaneCharacterCfgData>();
    const auto& records = property->ActivatePlaneChars;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PlaneCharPropertyItem& record = records[i];
        const auto item = UIBindingHelper::GetItem(static_cast<int>(i), _privatePlaneCharList);
        item->SetIcon(IconOf(record.CharFullTypeId));
        item->SetMeetCnt(record.MeetCnt);
        // The item keeps its own copy, from which the timer works out the time left between two
        // broadcasts.
        item->PlaneCharPropertyItem = record;
        item->PlaneCharacter = table ? table->GetPlaneCharacterByFullTypeId(record.CharFullTypeId) : nullptr;
        const bool shownAlways = item->PlaneCharacter && item->PlaneCharacter->PlaneCharDispType ==
                                                             static_cast<std::int32_t>(PlaneCharDispType::Always);
        // A character of the Always type counts as affected even while its record is inactive or
        // disabled; the others need an active record that is not disabled.
        item->SetAffected((record.Active && !record.Disabled) || shownAlways);
        item->SetActive(true);
        // Affected() reads back what was set above, so this must follow SetAffected. Untimed and
        // unaffected items get no mask.
        item->SetMaskValue(record.IgnoreTime || !item->Affected() ? 0.0f : record.GetLeftTimeProgress());
        // The planes are compared by side, not by hash code: a bubble opened on the player's own
        // character never switches to another plane's record, while two other planes count as
        // equal.
        if (bubbleLeft && record.CharFullTypeId == shownId &&
            ZarnGUI::HudPlaneCharBubble::IsLocalPlane(hudPlaneCharBubble->PlaneHashCode) ==
                ZarnGUI::HudPlaneCharBubble::IsLocalPlane(record.PlaneHashCode)) {
            hudPlaneCharBubble->Refersh(item);
            bubbleLeft = false;
        }
    }
    // The open bubble's character is no longer listed.
    if (bubbleLeft)
        ZarnGUI::BubbleManager::Inst()->HideCurrentBubble();
    // Runs from the back so that the remaining indices stay valid: with 5 items and 3 records it
    // removes 4, then 3. The cast keeps the comparison signed, because i starts at -1 for an empty
    // strip.
    for (int i = _privatePlaneCharList.Count() - 1; i >= static_cast<int>(records.size()); --i)
        _privatePlaneCharList.Remove(i);
}

// The once-a-second tick. While another player is being watched it empties the strip and cancels
// its own timer, so StartPlaneCharTimer has to be called again before the ticking resumes.
void HUDPage::RefershPlaneCharLeftTime() {
    if (_privateInWatchingProperty.Value) {
        _privatePlaneCharList.Clear();
        StopPlaneCharTimer();
        return;
    }
    // Only an offline battle freezes the countdown; in an online game a pause does not hold it.
    const bool frozen = !BattleContext::IsOnlineGame() && TimeEx::IsPaused();
    for (const auto& item : _privatePlaneCharList.Items()) {
        const PlaneCharPropertyItem& record = item->PlaneCharPropertyItem;
        const std::string& id = record.CharFullTypeId;
        // The meet count is part of the bubble's message, so the whole bubble is refilled. This
        // stands before the skip below so that untimed and frozen records get it too.
        if (record.MeetCnt > 0 && BubbleShownFor(id) && hudPlaneCharBubble->PlaneHashCode == record.PlaneHashCode)
            hudPlaneCharBubble->Refersh(item);
        if (record.IgnoreTime || frozen)
            continue;
        const std::int32_t left = record.LeftTime();
        if (left < 1) {
            // A teammate's or enemy's effect is over; the player's own keeps its item.
            item->SetActive(ZarnGUI::HudPlaneCharBubble::IsLocalPlane(record.PlaneHashCode));
            item->SetMaskValue(0.0f);
            // Active() now holds the answer from just above: the player's own item refills its
            // bubble, and any other item's bubble closes.
            if (BubbleShownFor(id)) {
                if (item->Active())
                    hudPlaneCharBubble->Refersh(item);
                else
                    ZarnGUI::BubbleManager::Inst()->HideCurrentBubble();
            }
        } else {
            item->SetActive(true);
            item->SetMaskValue(record.GetLeftTimeProgress());
            // Only the time text is rewritten; the title and message stay as the last Refersh left
            // them.
            if (BubbleShownFor(id))
                hudPlaneCharBubble->SetLeftTime(ZarnGUI::HudPlaneCharBubble::LeftTimeText(left));
        }
    }
}

// A null item fails the cast and returns, so a select event raised by the deselection at the end
// would do nothing.
void HUDPage::OnTapPlaneChar(std::shared_ptr<ItemContext> item) {
    auto tapped = std::dynamic_pointer_cast<HudPlaneCharItem>(item);
    if (!tapped)
        return;
    ZarnGUI::PageParam param;
    // The bubble's OnBringIn looks the item up under this key and as this pointer type; both sides
    // must change together.
    param.Set("model", engine::Value(tapped));
    ZarnGUI::AbstractPage* page = ZarnGUI::BubbleManager::Inst()->Show(ZarnGUI::HudPlaneCharBubble::kPageName,
                                                                       ZarnGUI::BubbleDirection::Auto, &param);
    // A page of another type leaves null here, which BubbleShown reports as no bubble.
    hudPlaneCharBubble = dynamic_cast<ZarnGUI::HudPlaneCharBubble*>(page);
    // The same item may be tapped again.
    _privatePlaneCharList.Select(nullptr);
}

void HUDPage::StartPlaneCharTimer() {
    _privatePlaneCharList.OnItemSelect.Add({this, &HUDPage::OnTapPlaneChar});
    InvokeRepeating(kPlaneCharTimer, 1.0f, 1.0f, [this] { RefershPlaneCharLeftTime(); });
}

// Undoes both halves of StartPlaneCharTimer. The handler is built anew, so it must name the same
// object and method that were added.
void HUDPage::StopPlaneCharTimer() {
    _privatePlaneCharList.OnItemSelect.Remove({this, &HUDPage::OnTapPlaneChar});
    CancelInvoke(kPlaneCharTimer);
}

} // namespace Zarn
