/*
 * Carries a raw part from its place in the strip, through its bubble, to the exchange request.
 * `PartsItem` puts the part id and its texts into the bubble's parameters; the bubble shows the
 * texts and passes the id to the exchange page, whose model looks up the trade and sends the
 * request. Whether the part can be exchanged is asked when the bubble comes in and again when the
 * exchange is confirmed, so a change in between is noticed.
 */
#include "game/store/parts_exchange/parts_item.h"

#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "game/net/client.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

using Zarn::LanguageManager;
using Zarn::LocalizeUtils;

namespace {

/// The strip of parts runs along the top of the exchange page and along the foot of the
/// laboratory: a part's bubble opens toward the middle of the screen, where its body has room
/// beside the part instead of being pushed back over it.
BubbleDirection TowardMiddle(const BubbleManager& bubbles) {
    // The part is found through the event system's selected object, not handed in by the caller.
    const engine::EventSystem* events = engine::EventSystem::Current();
    const engine::GameObject* selected = events != nullptr ? events->GetCurrentSelectedGameObject() : nullptr;
    const auto* element = selected != nullptr ? selected->GetComponent<engine::RectTransform>() : nullptr;
    if (element == nullptr || !bubbles.BubbleParentRect)
        return BubbleDirection::Bottom;
    // The position goes from world to screen to the bubble parent's own space, with the bubble
    // camera in both steps, so that it can be compared with the parent's pivot.
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(bubbles.Cam.Get(), element->GetTransform().GetPosition());
    const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*bubbles.BubbleParentRect,
                                                                                        screen, bubbles.Cam.Get());
    // `y` counts from the parent's pivot: at -300 the part lies below it and the bubble goes to
    // the top side; at 0 or more, or when the conversion yields nothing, it goes to the bottom
    // side.
    return local && local->y < 0.0f ? BubbleDirection::Top : BubbleDirection::Bottom;
}

} // namespace

void PartsItem::SetUp(const std::string& resId, std::int32_t amount) {
    // Kept for the tap, which looks up the bubble's name and description by it.
    PartType = resId;
    _privateCostValueProperty.SetValue(amount);
    _privateCostIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(resId, false));
    // An amount of 0 or less turns the item inactive, though its value and icon are still set.
    _privateActiveProperty.SetValue(amount > 0);
}

void PartsItem::OnTapOwnPart() {
    auto param = PageParam::Hash("title", LocalizeUtils::GetPartsName(PartType), "msg",
                                 LocalizeUtils::GetPartsDesc(PartType), "partType", PartType);
    BubbleManager* bubbles = BubbleManager::Inst();
    bubbles->Show("PartsBubble", TowardMiddle(*bubbles), param.get());
}

void PartsBubble::OnBringIn() {
    // The texts are set before the base class brings the bubble in, so that step already finds the
    // new ones.
    _privateTitleProperty.SetValue(Param.TryGet<std::string>("title", ""));
    _privateMsgProperty.SetValue(Param.TryGet<std::string>("msg", ""));
    GeneralBubble::OnBringIn();
    partType = Param.TryPopGet<std::string>("partType", "");
    _privateButtonActiveProperty.SetValue(Zarn::ResHelper::CanGearConvertToOther(partType));
}

void PartsBubble::OnTapExchange() {
    // The handler checks the flag itself, so a tap does nothing for a part that cannot be
    // exchanged.
    if (!ButtonActive())
        return;
    PageMgr::ShowPopPage("PopPage_ExchangeParts", PageParam::Hash("PartType", partType).get());
    BubbleManager::Inst()->HideCurrentBubble();
}

PopPage_ExchangePartsModel::PopPage_ExchangePartsModel(AbstractPage* page) : AbstractModel(page) {}

void PopPage_ExchangePartsModel::Fill(const std::string& fromId) {
    PartType = fromId;
    _privateTitleProperty.SetValue(LanguageManager::GetValue("ExchangeTitle", LocalizeUtils::GetCostTypeName(fromId)));
    std::int32_t origin = 0;
    std::int32_t convert = 0;
    // Fills `toPartType`, `origin` and `convert`, so it has to run before the tips, the second
    // icon and the two values below.
    Zarn::ResHelper::CheckGearConvertDetail(fromId, toPartType, origin, convert);
    _privateTipsProperty.SetValue(LanguageManager::GetValue(
        "ExchangeConfirmation", LocalizeUtils::GetCostTypeName(fromId), LocalizeUtils::GetCostTypeName(toPartType)));
    _privateOriginIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(fromId, false));
    // Without a target part there is no icon to look up, and an empty name is set.
    _privateConvertIconProperty.SetValue(toPartType.empty() ? std::string()
                                                            : Zarn::UIDataUtils::GetCostSprite(toPartType, false));
    _privateOriginValueProperty.SetValue(origin);
    _privateConvertValueProperty.SetValue(convert);
}

void PopPage_ExchangePartsModel::OnTapExchange() {
    if (Zarn::ResHelper::CanGearConvertToOther(PartType)) {
        // Name and amount are copied into the callback, so the success tip needs nothing from this
        // model, which is told to close below without waiting for the answer.
        const std::string name = LocalizeUtils::GetCostTypeName(toPartType);
        const std::int32_t convert = ConvertValue();
        // Only the part id is sent; the two amounts on show are not part of the request.
        Zarn::AsyncRPCExtensions::OnRequestSuccess(
            Zarn::Client::BlockedRequest("StoreLogic:ExchangeParts", {engine::Value(PartType)}),
            [name, convert](const Zarn::JsonRPCResult&) {
                TipsMgr::Inst()->Create("ExchangeSuccessfulTip", engine::Color::Clear(),
                                        {name, std::to_string(convert)});
            });
    }
    // Runs in both cases: when the part can no longer be exchanged, the page closes with no
    // request sent.
    OnTapClose();
}

void PopPage_ExchangeParts::OnCreate() {}

// The content depends on the part, so it is filled at each bring-in and not at creation; a missing
// parameter reaches `Fill` as an empty id.
void PopPage_ExchangeParts::OnBringIn() {
    StandardModel->Fill(Param.TryGet<std::string>("PartType", ""));
}

} // namespace ZarnGUI
